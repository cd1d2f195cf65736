#include "Stage.h"

#include <cmath>

namespace rt {

Stage::Stage(double width, double height, QColor background) : width_(width), height_(height), background_(background)
{
}

QTransform Stage::viewTransform(ScaleMode mode, QSizeF stage, QSizeF device)
{
    if (stage.isEmpty() || device.isEmpty())
        return QTransform();
    switch (mode) {
    case ScaleMode::ExactFit:
        return QTransform::fromScale(device.width() / stage.width(), device.height() / stage.height());
    case ScaleMode::NoScale:
        return QTransform();
    case ScaleMode::ShowAll:
        break;
    }
    // Uniform scale, then the drawn size and the bands rounded to whole pixels:
    // 650 × 500 in 1304 × 1005 shows at 1304 × 1003 with one pixel above and below.
    const double s = std::min(device.width() / stage.width(), device.height() / stage.height());
    const double w = std::round(stage.width() * s);
    const double h = std::round(stage.height() * s);
    const double left = std::floor((device.width() - w) / 2);
    const double top = std::floor((device.height() - h) / 2);
    return QTransform(w / stage.width(), 0, 0, h / stage.height(), left, top);
}

void Stage::setFocus(InteractiveObject* obj, FocusCause cause)
{
    focusCause_ = cause;
    InteractiveObject* old = focus_;
    if (old && focusHold_.expired())
        old = nullptr;  // the old focus is gone
    if (old == obj)
        return;
    focus_ = obj;
    focusHold_ = obj ? obj->weak_from_this() : std::weak_ptr<EventDispatcher>();
    const std::weak_ptr<EventDispatcher> hold = focusHold_;
    const bool wasOnStage = obj && obj->stage();
    if (old) {
        old->focusOut();
        Event e(Event::FOCUS_OUT, true);
        old->dispatchEvent(e);
    }
    if (!obj)
        return;
    // The old focus's handlers may have moved the focus on, or taken the new one off the
    // list or freed it: a focus that is gone is no focus.
    if (focus_ != obj || hold.expired())
        return;
    if (wasOnStage && !obj->stage()) {
        focus_ = nullptr;
        focusHold_.reset();
        return;
    }
    obj->focusIn();
    Event e(Event::FOCUS_IN, true);
    obj->dispatchEvent(e);
}

}  // namespace rt

namespace rt {

InteractiveObject* Stage::focusRectTarget() const
{
    InteractiveObject* f = focus();
    if (!stageFocusRect_ || focusCause_ != FocusCause::Tab || !f || f->stage() != this)
        return nullptr;
    for (const DisplayObject* o = f; o; o = o->parent()) {
        if (!o->visible())
            return nullptr;
    }
    return f;
}

}  // namespace rt
