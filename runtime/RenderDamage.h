#pragma once

#include "ColorTransform.h"

#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QTransform>
#include <cstdint>
#include <vector>

namespace rt {

class DisplayObject;
class Stage;

// What changed on the stage since the last render: whether anything drawn differs at all,
// and the device area to repaint. Objects mark themselves when they change (see
// DisplayObject::markChanged); settling the marks walks only the marked paths, brings each
// changed object's shown area up to date and notes its old and new areas with the stage.
class RenderDamage {
public:
    // A render of this device size drew the stage as it is now, all of it or only `area`
    // (device pixels): what changed outside that area is still owed to the next repaint.
    void noteDrawn(Stage& stage, QSize deviceSize, const QRegion* area = nullptr);

    // The device area of a frame of this size whose pixels differ from the last render's:
    // whatever changed, came or went, in its old and new places. The whole frame when the
    // last render was at another size.
    QRegion damage(Stage& stage, QSize deviceSize);
    // Whether drawing the stage now would give other pixels than the last render did (any
    // render, whatever its size).
    bool changedSinceLastRender(Stage& stage);

    // The focus rectangle on the device (empty when none shows).
    static QRect focusRect(const Stage& stage, QSize deviceSize);

    // Brings the shown areas of everything marked up to date, noting the areas that
    // changed with the stage (StageChanges), and clears the marks.
    static void settle(Stage& stage);

private:
    struct Settling;
    static QRectF settleObject(DisplayObject& obj, const QTransform& parentGlobal, const ColorTransform& parentCt,
                               const QRectF& clip, double spread, bool forced, bool hidden, Settling& st);
    static void clearMarks(DisplayObject& obj);

    // What the last render drew, besides the display list: the stage's own look and the
    // focus rectangle (stage coordinates).
    struct StageLook {
        QRgb background = 0;
        int scaleMode = 0;
        double width = 0, height = 0;
        QRectF focus;
        bool operator==(const StageLook&) const = default;
    };
    static StageLook lookOf(const Stage& stage);

    bool drawn_ = false;
    QSize drawnSize_;
    StageLook drawnLook_;
    std::uint64_t seen_ = 0;  // the stage's changes up to here are drawn
    QRegion owed_;            // but for these device pixels, which a partial render left out
};

}  // namespace rt
