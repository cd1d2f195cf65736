#pragma once

#include "ColorTransform.h"
#include "EventDispatcher.h"
#include "Filter.h"

#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Container;
class Stage;

// Anything on the display list. A parent owns its children through shared
// pointers; the parent link is a plain back pointer. An object's place in its
// parent is an affine matrix, kept as position, per-axis scale and the angles of
// its two axes, so that x/y/scaleX/scaleY/rotation read back what was set and
// any rotation, unequal scale and skew can be expressed.
class DisplayObject : public EventDispatcher {
public:
    // What the renderer and hit-tester need to know of an object's content.
    enum class Kind { Shape, Bitmap, Text, Container };

    explicit DisplayObject(Kind kind) : kind_(kind) {}
    ~DisplayObject() override;

    Kind kind() const { return kind_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Container* parent() const { return parent_; }
    Stage* stage() const;
    std::shared_ptr<DisplayObject> sharedFromThis();

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v)
    {
        if (v != x_) {
            x_ = v;
            markChanged();
        }
    }
    void setY(double v)
    {
        if (v != y_) {
            y_ = v;
            markChanged();
        }
    }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    // Degrees, −180..180, the angle of the object's x axis.
    double rotation() const;
    void setRotation(double degrees);

    // (a, b, c, d, tx, ty): local (u, v) goes to (a·u + c·v + tx, b·u + d·v + ty).
    QTransform matrix() const { return QTransform(a_, b_, c_, d_, x_, y_); }
    void setMatrix(const QTransform& m);
    void setMatrix(double a, double b, double c, double d, double tx, double ty)
    {
        setMatrix(QTransform(a, b, c, d, tx, ty));
    }

    double alpha() const { return colorTransform_.alphaMultiplier; }
    void setAlpha(double v)
    {
        if (v != colorTransform_.alphaMultiplier) {
            colorTransform_.alphaMultiplier = v;
            markChanged();
        }
    }
    bool visible() const { return visible_; }
    void setVisible(bool v)
    {
        if (v != visible_) {
            visible_ = v;
            markChanged();
        }
    }

    // Setting the colour transform keeps the object's alpha only through the new
    // transform's alpha multiplier, as the original player does.
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct)
    {
        if (!(ct == colorTransform_)) {
            colorTransform_ = ct;
            markChanged();
        }
    }

    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> f)
    {
        if (f != filters_) {
            filters_ = std::move(f);
            markChanged();
        }
    }

    // The masked object is drawn and hit only inside the mask's fill; the mask
    // itself is neither drawn nor hit.
    DisplayObject* mask() const { return mask_.get(); }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return maskedObject_ != nullptr; }

    // Bounds of the content (children included) in the object's own space.
    virtual QRectF localBounds() const = 0;
    // Bounds in another object's space; null means the stage.
    QRectF getBounds(const DisplayObject* space) const;
    // Bounds in the parent.
    double width() const;
    double height() const;
    // Rescales horizontally (vertically) so the bounds in the parent are that wide (high).
    void setWidth(double w);
    void setHeight(double h);

    // Object space → stage space.
    QTransform globalMatrix() const;
    QPointF localToGlobal(const QPointF& p) const { return globalMatrix().map(p); }
    QPointF globalToLocal(const QPointF& p) const;
    // The pointer in this object's space.
    double mouseX() const;
    double mouseY() const;

    // Whether the object's filled area (children included, visibility ignored)
    // covers a point of its own space. Masks use this.
    virtual bool coversLocal(const QPointF& p) const = 0;
    // A stage point against the object's bounds, or against its fills with ShapeFlag::Shape.
    enum class ShapeFlag { Bounds, Shape };
    bool hitTestPoint(double stageX, double stageY, ShapeFlag flag = ShapeFlag::Bounds) const;

    EventDispatcher* bubbleParent() const override;

    // Stage arrival and departure for this object and everything under it.
    void notifyStage(bool added);

    // From now on the object draws otherwise: where it showed and where it shows now are
    // repainted. Every setter of what is drawn calls this, and so does content that changes
    // (a drawing, a picture, a text). Marks stay on the object and the path above it until
    // the stage's changes are next settled, so a frame's changes cost what they touch.
    void markChanged();
    // Where the object and everything under it showed when the stage's changes were last
    // settled (stage coordinates, clipped by masks, the filters' spread included).
    const QRectF& shownArea() const { return shownArea_; }

protected:
    Player* stagePlayer() const override;

private:
    friend class Container;
    friend class RenderDamage;
    void rebuildAxes();
    // Marks the path from here up: something at or under each object changed.
    void markPathFrom();
    // Just placed under a parent: drawn anew wherever it was before.
    void markArrived();

    // Change marks: the object itself changed, and something at or under it did.
    bool changed_ = false;
    bool pathChanged_ = false;
    // Where the object and everything under it showed on the stage when the changes were
    // last settled: stage coordinates, clipped by masks, the filters' spread included.
    QRectF shownArea_;

    Kind kind_;
    std::string name_;
    Container* parent_ = nullptr;
    double x_ = 0, y_ = 0;
    double scaleX_ = 1, scaleY_ = 1;
    double angleX_ = 0, angleY_ = 0;  // radians: the x axis from +x, the y axis from +y
    double a_ = 1, b_ = 0, c_ = 0, d_ = 1;
    bool visible_ = true;
    ColorTransform colorTransform_;
    std::vector<Filter> filters_;
    std::shared_ptr<DisplayObject> mask_;
    DisplayObject* maskedObject_ = nullptr;
};

}  // namespace rt
