#include "HitTester.h"

#include "Container.h"
#include "MaskArea.h"
#include "Stage.h"
#include "TextField.h"

namespace rt {

namespace {

// The point in the coordinates of an object placed by `m`; false when `m` flattens
// everything onto a line (nothing can be hit then). Worked out directly: a hit-test
// crosses every object of the page, and a general inverse costs several times this.
bool toLocal(const QTransform& m, QPointF point, QPointF& out)
{
    const double det = m.m11() * m.m22() - m.m12() * m.m21();
    if (qFuzzyIsNull(det))
        return false;
    const double x = point.x() - m.dx(), y = point.y() - m.dy();
    out = QPointF((m.m22() * x - m.m21() * y) / det, (m.m11() * y - m.m12() * x) / det);
    return true;
}

// Inside the area the mask lets the drawing through (fills only, as drawn).
bool insideMask(const DisplayObject& mask, QPointF stagePoint)
{
    QPointF p;
    return toLocal(mask.globalMatrix(), stagePoint, p) && MaskArea::of(mask, QTransform()).contains(p);
}

// What a hit inside `obj` resolves to: a target, a plain hit on content that is
// not a target by itself (a shape), or nothing.
struct Hit {
    DisplayObject* object = nullptr;
    bool interactive = false;
};

Hit hit(DisplayObject& obj, QPointF parentPoint, QPointF stagePoint)
{
    if (!obj.visible() || obj.isMask())
        return {};
    QPointF p;
    if (!toLocal(obj.matrix(), parentPoint, p))
        return {};
    if (obj.mask() && !insideMask(*obj.mask(), stagePoint))
        return {};

    switch (obj.kind()) {
    case DisplayObject::Kind::Bitmap:
        return {};
    case DisplayObject::Kind::Shape:
        return obj.coversLocal(p) ? Hit{&obj, false} : Hit{};
    case DisplayObject::Kind::Text: {
        auto& text = static_cast<TextField&>(obj);
        if (text.mouseEnabled() && text.coversLocal(p))
            return {&obj, true};
        return {};
    }
    case DisplayObject::Kind::Container:
        break;
    }

    auto& box = static_cast<Container&>(obj);
    const auto& children = box.children();
    for (auto it = children.rbegin(); box.childrenTakeHits() && it != children.rend(); ++it) {
        const Hit h = hit(**it, p, stagePoint);
        if (!h.object)
            continue;
        if (h.interactive && box.mouseChildren())
            return h;
        // A plain shape, or a child standing for the container: the container
        // takes it, or lets the point fall through to what lies beneath.
        if (box.mouseEnabled())
            return {&box, true};
    }
    if (box.mouseEnabled() && box.ownCovers(p))
        return {&box, true};
    return {};
}

}  // namespace

InteractiveObject* HitTester::targetUnder(DisplayObject& root, QPointF point, QPointF stagePoint)
{
    const Hit h = hit(root, point, stagePoint);
    return h.interactive ? static_cast<InteractiveObject*>(h.object) : nullptr;
}

InteractiveObject* HitTester::targetAt(Stage& stage, QPointF stagePoint)
{
    const auto& children = stage.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const Hit h = hit(**it, stagePoint, stagePoint);
        if (h.object)
            return h.interactive ? static_cast<InteractiveObject*>(h.object) : &stage;
    }
    return &stage;
}

}  // namespace rt
