#pragma once

#include "EpisodeMovie.h"
#include "EpisodeSymbols.h"

#include <HeadlessPlayer.h>
#include <MovieClip.h>

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

// An episode's movie, its symbols built once per test program, and a headless player showing
// its root timeline. Every root frame stops, as the engine's frame scripts do.
class EpisodePages {
public:
    static const std::vector<int>& episodes();
    static const zorvik::EpisodeMovie& movie(int episode);
    static const zorvik::EpisodeSymbols& symbols(int episode);

    explicit EpisodePages(int episode);

    rt::HeadlessPlayer& player() { return *player_; }
    rt::MovieClip& root() { return *player_->player().root(); }
    // Exactly n frame ticks (the clock is moved in half frames until each tick has happened).
    void tick(int n);
    // Sends the root timeline to a page, as a handler does, and lets its scripts run.
    void show(const std::string& label);
    // The game page as the level set-up leaves it: the veil and the tip hidden, the level's scene
    // plain in `mbg_cont` and doubled in `cont_mc` under the lens disc, the lens at a point.
    void setUpLevel(int level, QPointF pointer);
    // Writes the titles into the game-over page's gName0 … gName3, as the feed's loads do.
    void showFeedTitles(const QStringList& titles);
    // Feed titles longer than any holder's two lines, one in Cyrillic, one with a word longer than a line.
    static const QStringList& longFeedTitles();
    rt::DisplayObject* find(std::string_view path) const { return player_->find(path); }
    template <class T>
    T* findAs(std::string_view path) const
    {
        return player_->findAs<T>(path);
    }

    // Every text shown under an object, in stacking order (static texts and fields alike).
    static QStringList textsUnder(const rt::DisplayObject& object);
    // The first object under `object` (itself included) with this instance name, at any depth.
    static rt::DisplayObject* findDeep(rt::DisplayObject& object, std::string_view name);

private:
    std::unique_ptr<rt::HeadlessPlayer> player_;
};
