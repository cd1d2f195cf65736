#pragma once

#include "Sprite.h"

#include <QRectF>
#include <memory>

namespace rt {

// A button of four states: the up, over and down looks (any display object; a look
// with frames plays from its first frame each time it is shown, so an over state can
// be a looping clip) and the hit state, which is never drawn and alone decides where
// the button takes the pointer (without one, the up look does). The whole button is
// one mouse target, with the hand cursor; Tab reaches it.
class SimpleButton : public Sprite {
public:
    enum class State { Up, Over, Down };

    SimpleButton(std::shared_ptr<DisplayObject> up = {}, std::shared_ptr<DisplayObject> over = {},
                 std::shared_ptr<DisplayObject> down = {}, std::shared_ptr<DisplayObject> hitTest = {});
    ~SimpleButton() override;

    // An invisible filled rectangle, for a hit state.
    static std::shared_ptr<DisplayObject> hitArea(const QRectF& rect);

    State state() const { return state_; }
    DisplayObject* look(State s) const { return looks_[int(s)].get(); }
    void setLook(State s, std::shared_ptr<DisplayObject> look);
    DisplayObject* hitTestState() const { return hitTest_.get(); }
    void setHitTestState(std::shared_ptr<DisplayObject> hit) { hitTest_ = std::move(hit); }

    bool childrenTakeHits() const override { return false; }
    bool ownCovers(const QPointF& p) const override;
    QRectF ownBounds() const override;
    bool coversLocal(const QPointF& p) const override { return ownCovers(p); }
    bool tabEnabled() const override { return true; }

private:
    const DisplayObject* hitShape() const;
    void show(State s);

    std::shared_ptr<DisplayObject> looks_[3];
    std::shared_ptr<DisplayObject> hitTest_;
    State state_ = State::Up;
    bool pointerOver_ = false;
};

}  // namespace rt
