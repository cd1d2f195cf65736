/*
 * Animates display object properties from the scheduler's clock. to() turns the given targets into
 * tracks, each a start value, an end value and a setter, and update() recomputes them from elapsed
 * time, so a late tick causes no drift. Killing a tween both flags it and drops it from the list,
 * because a pass under way walks a copy and sees only the flag.
 */
#include "Tweener.h"

#include "DisplayObject.h"
#include "Scheduler.h"

#include <algorithm>

namespace rt {

void Tweener::to(DisplayObject* target, double seconds, TweenVars vars)
{
    if (!target)
        return;
    killTweensOf(target);
    auto tween = std::make_shared<Tween>();
    // The kit holds its target for as long as it runs.
    auto shared = target->weak_from_this().lock();
    // Without a shared owner the pointer carries the address but owns nothing, so the object must
    // outlive its tween or have it killed first.
    tween->target = shared ? std::static_pointer_cast<DisplayObject>(shared)
                           : std::shared_ptr<DisplayObject>(std::shared_ptr<DisplayObject>(), target);
    auto add = [&](const std::optional<double>& v, double from, void (*apply)(DisplayObject&, double)) {
        if (v)
            tween->tracks.push_back(Track{from, *v, apply});
    };
    DisplayObject& t = *target;
    add(vars.x, t.x(), [](DisplayObject& o, double v) { o.setX(v); });
    add(vars.y, t.y(), [](DisplayObject& o, double v) { o.setY(v); });
    add(vars.alpha, t.alpha(), [](DisplayObject& o, double v) { o.setAlpha(v); });
    add(vars.scaleX, t.scaleX(), [](DisplayObject& o, double v) { o.setScaleX(v); });
    add(vars.scaleY, t.scaleY(), [](DisplayObject& o, double v) { o.setScaleY(v); });
    add(vars.width, t.width(), [](DisplayObject& o, double v) { o.setWidth(v); });
    add(vars.height, t.height(), [](DisplayObject& o, double v) { o.setHeight(v); });
    tween->start = clock_.now();
    // In milliseconds, like the clock; a negative time becomes 0, which finishes at the next
    // update.
    tween->duration = std::max(0.0, seconds) * 1000.0;
    tween->ease = vars.ease ? vars.ease : &Ease::quadOut;
    tween->onComplete = std::move(vars.onComplete);
    tweens_.push_back(std::move(tween));
}

void Tweener::killTweensOf(const DisplayObject* target)
{
    for (auto& t : tweens_) {
        if (t->target.get() == target)
            t->killed = true;
    }
    std::erase_if(tweens_, [](const auto& t) { return t->killed; });
}

bool Tweener::isTweening(const DisplayObject* target) const
{
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) { return t->target.get() == target; });
}

void Tweener::update()
{
    const double now = clock_.now();
    const auto running = tweens_;  // tweens made during the pass start next tick
    for (const auto& tween : running) {
        if (tween->killed)
            continue;
        // 500 ms into 2000 ms gives 0.25; a zero duration counts as finished, avoiding a division
        // by zero.
        const double progress = tween->duration > 0 ? std::min(1.0, (now - tween->start) / tween->duration) : 1.0;
        const double eased = progress >= 1.0 ? 1.0 : tween->ease(progress);
        for (const Track& track : tween->tracks)
            track.apply(*tween->target, track.from + (track.to - track.from) * eased);
        if (progress < 1.0)
            continue;
        // Removed before the handler runs, so the handler can start a new tween of the same
        // object.
        tween->killed = true;
        std::erase(tweens_, tween);
        if (tween->onComplete) {
            tween->onComplete();
            if (afterHandler_)
                afterHandler_();
        }
    }
}

}  // namespace rt
