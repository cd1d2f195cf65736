/*
 * Stacks up to three looks in one sprite and keeps at most one visible. Pointer listeners turn
 * each event into a state and pass it to show(), which records the state and switches visibility.
 * pointerOver_ is shared by the listeners so that a release knows where to return.
 */
#include "PageButton.h"

#include <Event.h>
#include <MovieClip.h>

namespace zorvik {

PageButton::PageButton(std::shared_ptr<rt::DisplayObject> up, std::shared_ptr<rt::DisplayObject> over,
                       std::shared_ptr<rt::DisplayObject> down, const QRectF& hitArea)
{
    looks_[0] = std::move(up);
    looks_[1] = std::move(over);
    looks_[2] = std::move(down);
    // The fill is fully transparent but still gives the sprite a shape for the pointer to hit.
    graphics().beginFill(0x000000, 0.0);
    graphics().drawRect(hitArea.x(), hitArea.y(), hitArea.width(), hitArea.height());
    graphics().endFill();
    for (auto& l : looks_) {
        if (l)
            addChild(l);
    }
    setMouseChildren(false);
    setButtonMode(true);
    show(State::Up);

    addEventListener(rt::Event::MOUSE_OVER, rt::ListenerKey::token(this, 1), [this](rt::Event& e) {
        pointerOver_ = true;
        // A pointer that comes in with the button already held gets the down look at once.
        show(e.buttonDown ? State::Down : State::Over);
    });
    addEventListener(rt::Event::MOUSE_OUT, rt::ListenerKey::token(this, 2), [this](rt::Event&) {
        pointerOver_ = false;
        show(State::Up);
    });
    addEventListener(rt::Event::MOUSE_DOWN, rt::ListenerKey::token(this, 3), [this](rt::Event&) { show(State::Down); });
    addEventListener(rt::Event::MOUSE_UP, rt::ListenerKey::token(this, 4), [this](rt::Event&) {
        show(pointerOver_ ? State::Over : State::Up);
    });
}

rt::DisplayObject* PageButton::look(State s) const
{
    return looks_[int(s)].get();
}

void PageButton::show(State s)
{
    state_ = s;
    for (int i = 0; i < 3; ++i) {
        // A look may be null: a state without one draws nothing, and look() returns null for it.
        if (!looks_[i])
            continue;
        // The restart below needs the old visibility, so it runs before setVisible(); showing the
        // current state again leaves its animation running.
        const bool shown = i == int(s);
        // A look with frames starts over each time it is shown, as a button's state does.
        if (shown && !looks_[i]->visible()) {
            if (auto* clip = dynamic_cast<rt::MovieClip*>(looks_[i].get()); clip && clip->totalFrames() > 1)
                clip->gotoAndPlay(1);
        }
        looks_[i]->setVisible(shown);
    }
}

} // namespace zorvik
