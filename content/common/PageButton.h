#pragma once

#include <Sprite.h>

#include <QRectF>

#include <memory>

namespace zorvik {

// A push button of the pages: up, over and down looks and a hit area, switched by the pointer
// as the player's buttons are. The looks are children (only the current one is shown); the hit
// area is the button's own transparent drawing, so the whole button is one mouse target and a
// press anywhere on it, label included, reaches the handlers registered on it.
class PageButton : public rt::Sprite {
public:
    enum class State { Up, Over, Down };

    PageButton(std::shared_ptr<rt::DisplayObject> up, std::shared_ptr<rt::DisplayObject> over,
               std::shared_ptr<rt::DisplayObject> down, const QRectF& hitArea);

    State state() const { return state_; }
    rt::DisplayObject* look(State s) const;

private:
    void show(State s);

    std::shared_ptr<rt::DisplayObject> looks_[3];
    State state_ = State::Up;
    bool pointerOver_ = false;
};

} // namespace zorvik
