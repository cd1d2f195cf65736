/*
 * Holds an object's placement, redraw marks, mask link and stage notices. Scales and angles are
 * kept beside the matrix numbers a_ to d_, so a setter of either form must refresh the other. A
 * change marks the object and the path above it, and the climb stops at the first object whose
 * path is already marked. Coordinate and hit queries use the matrices multiplied up the parent
 * chain, while joining or leaving a stage is passed down from parent to children.
 */
#include "DisplayObject.h"

#include "Container.h"
#include "Player.h"
#include "Stage.h"

#include <cmath>
#include <numbers>

namespace rt {

DisplayObject::~DisplayObject()
{
    // A mask handed on to another object keeps its new owner's link.
    if (mask_ && mask_->maskedObject_ == this)
        mask_->maskedObject_ = nullptr;
    if (maskedObject_ && maskedObject_->mask_.get() == this) {
        maskedObject_->mask_.reset();
        maskedObject_->markChanged();
    }
}

void DisplayObject::markChanged()
{
    // Besides saving work, this test ends the recursion when mask links lead back to an object
    // already marked.
    if (changed_)
        return;
    changed_ = true;
    markPathFrom();
}

void DisplayObject::markArrived()
{
    // Marks left from an earlier place would stop the climb although the new ancestors may be
    // unmarked, so both are set directly and the climb starts at the parent.
    changed_ = true;
    pathChanged_ = true;
    if (maskedObject_)
        maskedObject_->markChanged();
    if (parent_)
        parent_->markPathFrom();
}

void DisplayObject::markPathFrom()
{
    for (DisplayObject* o = this; o; o = o->parent_) {
        // What a mask covers is drawn otherwise when the mask or anything in it changes.
        if (o->maskedObject_)
            o->maskedObject_->markChanged();
        // Marked before: the path above is marked already.
        if (o->pathChanged_)
            return;
        o->pathChanged_ = true;
    }
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* top = this;
    while (top->parent_)
        top = top->parent_;
    // The kind test spares other objects the dynamic cast; a tree not under a stage gives null.
    return top->kind_ == Kind::Container ? const_cast<Stage*>(dynamic_cast<const Stage*>(top)) : nullptr;
}

std::shared_ptr<DisplayObject> DisplayObject::sharedFromThis()
{
    return std::static_pointer_cast<DisplayObject>(shared_from_this());
}

void DisplayObject::rebuildAxes()
{
    markChanged();
    // The X axis is (a_, b_) and the Y axis (c_, d_): scaleX_ 2 at 90 degrees gives about (0, 2).
    // Equal angles mean no skew.
    a_ = scaleX_ * std::cos(angleX_);
    b_ = scaleX_ * std::sin(angleX_);
    c_ = -scaleY_ * std::sin(angleY_);
    d_ = scaleY_ * std::cos(angleY_);
}

void DisplayObject::setScaleX(double v)
{
    if (v == scaleX_)
        return;
    scaleX_ = v;
    rebuildAxes();
}

void DisplayObject::setScaleY(double v)
{
    if (v == scaleY_)
        return;
    scaleY_ = v;
    rebuildAxes();
}

double DisplayObject::rotation() const
{
    double deg = angleX_ * 180.0 / std::numbers::pi;
    // Brings the angle into -180 to 180, so 270 becomes -90; the next line reports -180 as 180 to
    // give a half turn one value.
    deg = std::remainder(deg, 360.0);
    return deg == -180.0 ? 180.0 : deg;
}

void DisplayObject::setRotation(double degrees)
{
    // Turning keeps both axes' scales and the skew between them.
    const double delta = degrees * std::numbers::pi / 180.0 - angleX_;
    if (delta == 0)
        return;
    // With angles of 0 and 10 degrees, setting 90 adds 90 to both, giving 90 and 100.
    angleX_ += delta;
    angleY_ += delta;
    rebuildAxes();
}

void DisplayObject::setMatrix(const QTransform& m)
{
    if (m.m11() == a_ && m.m12() == b_ && m.m21() == c_ && m.m22() == d_ && m.dx() == x_ && m.dy() == y_)
        return;
    markChanged();
    x_ = m.dx();
    y_ = m.dy();
    // These scales are never negative. A mirror with m11 = -1 and m22 = 1 is stored as scaleX_ 1
    // with angleX_ at 180 degrees and angleY_ at 0.
    scaleX_ = std::hypot(m.m11(), m.m12());
    scaleY_ = std::hypot(m.m21(), m.m22());
    angleX_ = scaleX_ != 0 ? std::atan2(m.m12(), m.m11()) : 0.0;
    angleY_ = scaleY_ != 0 ? std::atan2(-m.m21(), m.m22()) : angleX_;
    // Keep the exact numbers given rather than their round trip through angles.
    a_ = m.m11();
    b_ = m.m12();
    c_ = m.m21();
    d_ = m.m22();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask)
{
    // Setting the same mask again still goes on when another object has claimed its link since.
    if (mask == mask_ && (!mask_ || mask_->maskedObject_ == this))
        return;
    markChanged();
    // A mask is not drawn itself: one let go shows again, and a new one shows no longer.
    if (mask_ && mask_->maskedObject_ == this && mask != mask_) {
        mask_->maskedObject_ = nullptr;
        mask_->markChanged();
    }
    mask_ = std::move(mask);
    if (mask_) {
        mask_->maskedObject_ = this;
        mask_->markChanged();
    }
}

QTransform DisplayObject::globalMatrix() const
{
    QTransform m = matrix();
    // The object's own matrix applies first, then each parent's: x = 10 inside a parent scaled by
    // 2 and moved to 100 lands at 120.
    for (const DisplayObject* p = parent_; p; p = p->parent_)
        m *= p->matrix();
    return m;
}

QPointF DisplayObject::globalToLocal(const QPointF& p) const
{
    bool ok = false;
    const QTransform inv = globalMatrix().inverted(&ok);
    return ok ? inv.map(p) : QPointF();
}

QRectF DisplayObject::getBounds(const DisplayObject* space) const
{
    const QRectF local = localBounds();
    if (local.isNull())
        return {};
    QTransform toSpace = globalMatrix();
    if (space) {
        bool ok = false;
        toSpace *= space->globalMatrix().inverted(&ok);
    }
    return toSpace.mapRect(local);
}

double DisplayObject::width() const
{
    // Measures the upright box in the parent's units: a 100 by 50 object turned 90 degrees is 50
    // wide.
    return matrix().mapRect(localBounds()).width();
}

double DisplayObject::height() const
{
    return matrix().mapRect(localBounds()).height();
}

void DisplayObject::setWidth(double w)
{
    const QRectF local = localBounds();
    if (local.width() <= 0)
        return;
    if (angleX_ == 0 && angleY_ == 0) {
        // Keeps a mirrored object mirrored: local width 50, scaleX_ -1 and w 100 give -2.
        setScaleX((scaleX_ < 0 ? -w : w) / local.width());
    } else {
        const double current = width();
        if (current > 0)
            setScaleX(scaleX_ * w / current);
    }
}

void DisplayObject::setHeight(double h)
{
    const QRectF local = localBounds();
    if (local.height() <= 0)
        return;
    if (angleX_ == 0 && angleY_ == 0) {
        setScaleY((scaleY_ < 0 ? -h : h) / local.height());
    } else {
        const double current = height();
        if (current > 0)
            setScaleY(scaleY_ * h / current);
    }
}

double DisplayObject::mouseX() const
{
    const Stage* s = stage();
    return s ? globalToLocal(s->pointer()).x() : 0.0;
}

double DisplayObject::mouseY() const
{
    const Stage* s = stage();
    return s ? globalToLocal(s->pointer()).y() : 0.0;
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, ShapeFlag flag) const
{
    if (flag == ShapeFlag::Bounds)
        return getBounds(nullptr).contains(QPointF(stageX, stageY));
    return coversLocal(globalToLocal(QPointF(stageX, stageY)));
}

EventDispatcher* DisplayObject::bubbleParent() const
{
    return parent_;
}

Player* DisplayObject::stagePlayer() const
{
    Stage* s = stage();
    return s ? s->player() : nullptr;
}

void DisplayObject::notifyStage(bool added)
{
    // Frame scripts and frame-tick listeners follow the player whose stage the object joins.
    if (added && (listenerWaits_ || scriptWaits_ || !frameHome_.expired())) {
        // Settled before the event goes out, so handlers of ADDED_TO_STAGE run after it.
        if (Player* p = stagePlayer())
            settleFrameHome(p->frameQueue());
    }
    Event e(added ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
    dispatchEvent(e);
    if (kind_ == Kind::Container) {
        auto* self = static_cast<Container*>(this);
        const auto children = self->children();  // a handler may change the list
        for (const auto& child : children)
            child->notifyStage(added);
    }
}

}  // namespace rt
