#pragma once

#include "net/RequestOptions.h"

#include <QSize>
#include <QtGlobal>

namespace game {

// The caps on what the game-over page takes from the network, in one place. Anything
// bigger is a failed load: the feed then shows nothing, a thumbnail leaves its ring
// turning, as any other failed load does.
struct OnlineLimits {
    static constexpr qint64 FeedBytes = 1024 * 1024;
    static constexpr qint64 ThumbnailBytes = 4 * 1024 * 1024;
    static constexpr int ThumbnailMaxWidth = 2048;
    static constexpr int ThumbnailMaxHeight = 2048;
    // The side of a shown thumbnail, whatever the picture's own size.
    static constexpr int ThumbnailSide = 70;
    // A score submission still unanswered after this long counts as a reply without
    // "success": the wait panel closes and the form stays.
    static constexpr double SubmitTimeoutMs = 20000;

    static rt::RequestOptions feed()
    {
        rt::RequestOptions o;
        o.maxBytes = FeedBytes;
        return o;
    }
    static rt::RequestOptions thumbnail()
    {
        rt::RequestOptions o;
        o.maxBytes = ThumbnailBytes;
        o.maxPictureSize = QSize(ThumbnailMaxWidth, ThumbnailMaxHeight);
        return o;
    }
};

}  // namespace game
