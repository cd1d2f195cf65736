#pragma once

#include "Container.h"
#include "Graphics.h"

namespace rt {

// A container with a drawing of its own under its children.
class Sprite : public Container {
public:
    Sprite() { graphics_.setOwner(this); }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    // The hand cursor over this object while useHandCursor is on.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    QRectF ownBounds() const override { return graphics_.empty() ? QRectF() : graphics_.bounds(); }
    bool ownCovers(const QPointF& p) const override { return graphics_.hitTest(p); }

private:
    Graphics graphics_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

}  // namespace rt
