/*
 * Shows one of three child looks according to the mouse, while a separate shape, which is not
 * added as a child here, decides where the button can be hit. The constructor fills the looks
 * through setLook() and installs listeners that all end in show(), the one place that switches
 * visibility.
 */
#include "SimpleButton.h"

#include "Event.h"
#include "MovieClip.h"
#include "Shape.h"

namespace rt {

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                           std::shared_ptr<DisplayObject> down, std::shared_ptr<DisplayObject> hitTest)
    : hitTest_(std::move(hitTest))
{
    setLook(State::Up, std::move(up));
    setLook(State::Over, std::move(over));
    setLook(State::Down, std::move(down));
    setMouseChildren(false);
    setButtonMode(true);

    // Pressing, leaving with the button held and coming back show the down look
    // again, as the original player's buttons do.
    addEventListener(Event::MOUSE_OVER, ListenerKey::token(this, 1), [this](Event& e) {
        pointerOver_ = true;
        show(e.buttonDown ? State::Down : State::Over);
    });
    addEventListener(Event::MOUSE_OUT, ListenerKey::token(this, 2), [this](Event&) {
        pointerOver_ = false;
        show(State::Up);
    });
    addEventListener(Event::MOUSE_DOWN, ListenerKey::token(this, 3), [this](Event&) { show(State::Down); });
    // A release outside must not leave the over look, hence the flag kept by the two listeners
    // above.
    addEventListener(Event::MOUSE_UP, ListenerKey::token(this, 4),
                     [this](Event&) { show(pointerOver_ ? State::Over : State::Up); });
}

SimpleButton::~SimpleButton() = default;

std::shared_ptr<DisplayObject> SimpleButton::hitArea(const QRectF& rect)
{
    auto area = std::make_shared<Shape>();
    // Opacity 0 gives the shape an area without visible paint.
    area->graphics().beginFill(0x000000, 0.0);
    area->graphics().drawRect(rect.x(), rect.y(), rect.width(), rect.height());
    area->graphics().endFill();
    return area;
}

void SimpleButton::setLook(State s, std::shared_ptr<DisplayObject> look)
{
    auto& slot = looks_[int(s)];
    // The old look is taken out only while it is still this button's child; it may have been given
    // another parent since.
    if (slot && slot->parent() == this)
        removeChild(slot.get());
    slot = std::move(look);
    if (!slot)
        return;
    // The looks keep their stacking: up, over, down.
    int index = 0;
    // Empty slots don't count: a down look goes to index 1 if only the up look is there, to 2 if
    // both are.
    for (int i = 0; i < int(s); ++i) {
        if (looks_[i] && looks_[i]->parent() == this)
            ++index;
    }
    addChildAt(slot, index);
    // Hidden first, so that show() sees a look for the current state as newly shown and starts its
    // frames over.
    slot->setVisible(false);
    show(state_);
}

const DisplayObject* SimpleButton::hitShape() const
{
    return hitTest_ ? hitTest_.get() : looks_[int(State::Up)].get();
}

bool SimpleButton::ownCovers(const QPointF& p) const
{
    const DisplayObject* hit = hitShape();
    if (!hit)
        return false;
    bool ok = false;
    // The point is taken into the hit shape's own space; a shape whose matrix can't be inverted,
    // such as one scaled to zero, is never hit.
    const QTransform inv = hit->matrix().inverted(&ok);
    return ok && hit->coversLocal(inv.map(p));
}

QRectF SimpleButton::ownBounds() const
{
    const DisplayObject* hit = hitShape();
    return hit ? hit->matrix().mapRect(hit->localBounds()) : QRectF();
}

void SimpleButton::show(State s)
{
    state_ = s;
    for (int i = 0; i < 3; ++i) {
        if (!looks_[i])
            continue;
        const bool shown = i == int(s);
        // A look with frames starts over each time it is shown.
        if (shown && !looks_[i]->visible()) {
            if (auto* clip = dynamic_cast<MovieClip*>(looks_[i].get()); clip && clip->totalFrames() > 1)
                clip->gotoAndPlay(1);
        }
        // Set after the check above, which needs the old visibility: repeating the current state
        // must not restart its clip.
        looks_[i]->setVisible(shown);
    }
}

}  // namespace rt
