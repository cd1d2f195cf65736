/*
 * Walks a display tree and gathers its filled areas into one path. of() starts an empty path with
 * the mask's transform, and collect() appends each object's area to it, already mapped to the
 * wanted space, and recurses into children.
 */
#include "MaskArea.h"

#include "Container.h"
#include "Shape.h"
#include "Sprite.h"

namespace rt {

namespace {

void collect(const DisplayObject& obj, const QTransform& world, QPainterPath& out)
{
    switch (obj.kind()) {
    case DisplayObject::Kind::Shape: {
        const QPainterPath area = static_cast<const Shape&>(obj).graphics().fillArea();
        if (!area.isEmpty())
            out.addPath(world.map(area));
        return;
    }
    case DisplayObject::Kind::Bitmap:
    case DisplayObject::Kind::Text: {
        QPainterPath box;
        box.addRect(obj.localBounds());
        out.addPath(world.map(box));
        return;
    }
    case DisplayObject::Kind::Container:
        break;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&obj)) {
        const QPainterPath area = sprite->graphics().fillArea();
        if (!area.isEmpty())
            out.addPath(world.map(area));
    }
    // The child's matrix stands on the left, so its points pass through it first and then through
    // its parent's mapping.
    for (const auto& child : static_cast<const Container&>(obj).children())
        collect(*child, child->matrix() * world, out);
}

}  // namespace

QPainterPath MaskArea::of(const DisplayObject& mask, const QTransform& world)
{
    QPainterPath area;
    area.setFillRule(Qt::WindingFill);  // the pieces add up
    collect(mask, world, area);
    return area;
}

}  // namespace rt
