#pragma once

#include "DisplayObject.h"
#include "Graphics.h"

namespace rt {

// A vector drawing. Not a mouse target itself: a click on it goes to its parent.
class Shape : public DisplayObject {
public:
    Shape() : DisplayObject(Kind::Shape) { graphics_.setOwner(this); }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    QRectF localBounds() const override { return graphics_.empty() ? QRectF() : graphics_.bounds(); }
    bool coversLocal(const QPointF& p) const override { return graphics_.hitTest(p); }

private:
    Graphics graphics_;
};

}  // namespace rt
