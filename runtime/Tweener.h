#pragma once

#include "Ease.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

class DisplayObject;
class Scheduler;

// What a tween moves, and how: target values of the properties given, the ease
// (quadratic ease-out when none) and what to call when it has arrived.
struct TweenVars {
    std::optional<double> x{}, y{}, alpha{}, scaleX{}, scaleY{}, width{}, height{};
    EaseFunction ease = nullptr;
    std::function<void()> onComplete{};
};

// Property tweens in real (scheduler) seconds, updated on every frame tick before
// the movie's own tick handlers. A new tween of an object replaces the object's
// running tweens, whose completions then never fire. Start values are read when
// the tween is made.
class Tweener {
public:
    explicit Tweener(const Scheduler& clock) : clock_(clock) {}

    void to(DisplayObject* target, double seconds, TweenVars vars);
    void killTweensOf(const DisplayObject* target);
    // Every tween ends at once, none completing.
    void killAll() { tweens_.clear(); }
    bool isTweening(const DisplayObject* target) const;
    int activeCount() const { return int(tweens_.size()); }

    // One frame tick: every running tween moves to where the clock says.
    void update();

    // Runs after each completion returns (the player runs queued frame scripts).
    void setAfterHandler(std::function<void()> fn) { afterHandler_ = std::move(fn); }

private:
    struct Track {
        double from, to;
        void (*apply)(DisplayObject&, double);
    };
    struct Tween {
        std::shared_ptr<DisplayObject> target;
        std::vector<Track> tracks;
        double start, duration;
        EaseFunction ease;
        std::function<void()> onComplete;
        bool killed = false;
    };

    const Scheduler& clock_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::function<void()> afterHandler_;
};

}  // namespace rt
