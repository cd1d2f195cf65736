#include "RenderDamage.h"

#include "Bitmap.h"
#include "Container.h"
#include "InteractiveObject.h"
#include "MaskArea.h"
#include "RenderHash.h"
#include "Shape.h"
#include "Sprite.h"
#include "Stage.h"
#include "TextField.h"

namespace rt {

using render::deviceScaleOf;
using render::kBleed;

namespace {

// The focus rectangle's pen is a device pixel per unit of pixel ratio, centred on the edges:
// this margin covers any screen up to ten times the density.
constexpr int kPenReach = 6;

QRectF unite(const QRectF& a, const QRectF& b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return a.united(b);
}

}  // namespace

struct RenderDamage::Settling {
    StageChanges& log;
    // The top of the part being settled whole, if any.
    const DisplayObject* forcedTop = nullptr;
    // Masks that moved with something above them: what they cover is settled again
    // (unless it lies in the same part).
    std::vector<DisplayObject*> maskedAgain;
};

void RenderDamage::settle(Stage& stage)
{
    // A mask that moves with its parent changes what it covers, which may lie anywhere
    // (already settled in this walk): those objects are marked and the walk runs again.
    for (int round = 0; round < 4 && (stage.pathChanged_ || stage.changed_); ++round) {
        Settling st{stage.changes(), nullptr, {}};
        stage.changed_ = stage.pathChanged_ = false;
        const QRectF all(0, 0, stage.stageWidth(), stage.stageHeight());
        for (const auto& child : stage.children())
            settleObject(*child, QTransform(), ColorTransform(), all, 0, false, false, st);
        for (DisplayObject* masked : st.maskedAgain)
            masked->markChanged();
    }
}

void RenderDamage::clearMarks(DisplayObject& obj)
{
    if (!obj.changed_ && !obj.pathChanged_)
        return;
    obj.changed_ = obj.pathChanged_ = false;
    if (obj.kind() == DisplayObject::Kind::Container) {
        for (const auto& child : static_cast<Container&>(obj).children())
            clearMarks(*child);
    }
    if (DisplayObject* mask = obj.mask())
        clearMarks(*mask);
}

QRectF RenderDamage::settleObject(DisplayObject& obj, const QTransform& parentGlobal, const ColorTransform& parentCt,
                                  const QRectF& clip, double spread, bool forced, bool hidden, Settling& st)
{
    const bool self = obj.changed_;
    if (!forced && !self && !obj.pathChanged_)
        return obj.shownArea_;  // nothing at or under it changed
    obj.changed_ = obj.pathChanged_ = false;
    const bool force = forced || self;
    const DisplayObject* outerTop = st.forcedTop;
    if (self && !forced)
        st.forcedTop = &obj;
    // The mask's changes marked this object already; a mask off the stage has no walk of
    // its own to clear its marks.
    DisplayObject* mask = obj.mask();
    if (mask && !mask->stage())
        clearMarks(*mask);
    if (forced && !self && obj.isMask() && obj.maskedObject_) {
        bool inPart = false;
        for (const DisplayObject* o = obj.maskedObject_; o && !inPart; o = o->parent())
            inPart = o == st.forcedTop;
        if (!inPart)
            st.maskedAgain.push_back(obj.maskedObject_);
    }

    // The same tests as the drawing walk: what it skips shows nothing.
    const ColorTransform ct = obj.colorTransform().isIdentity() ? parentCt : obj.colorTransform().concat(parentCt);
    const QTransform global = obj.matrix() * parentGlobal;
    QRectF c = clip;
    bool shows = !hidden && obj.visible() && !obj.isMask() && !ct.invisible();
    if (shows && mask) {
        c &= MaskArea::of(*mask, mask->globalMatrix()).boundingRect();
        shows = !c.isEmpty();
    }

    QRectF area;
    if (shows) {
        switch (obj.kind()) {
        case DisplayObject::Kind::Shape:
        case DisplayObject::Kind::Bitmap:
            area = global.mapRect(obj.localBounds());
            break;
        case DisplayObject::Kind::Text: {
            const auto& text = static_cast<const TextField&>(obj);
            const QRectF ink = text.text().isEmpty() ? QRectF() : text.inkBounds();
            area = global.mapRect(unite(obj.localBounds(), ink));
            break;
        }
        case DisplayObject::Kind::Container:
            if (const auto* sprite = dynamic_cast<const Sprite*>(&obj); sprite && !sprite->graphics().empty())
                area = global.mapRect(sprite->graphics().bounds());
            break;
        }
    }
    // Filters spread the object's pixels, and any change under it, beyond its bounds.
    double own = 0;
    for (const Filter& f : obj.filters())
        own += (std::max(f.blurX, f.blurY) + f.distance) * deviceScaleOf(global) + 2;
    if (obj.kind() == DisplayObject::Kind::Container) {
        // What lies just outside the clip still spreads into it.
        const QRectF inner = c.adjusted(-own, -own, own, own);
        for (const auto& child : static_cast<Container&>(obj).children()) {
            const QRectF a = settleObject(*child, global, ct, inner, spread + own, force, !shows, st);
            if (shows)
                area = unite(area, a);
        }
    }
    area = shows && !area.isEmpty() ? area.adjusted(-own, -own, own, own) & c : QRectF();

    // The top of a changed part notes where it showed and where it shows, spread by the
    // filters above it; below it, its own areas cover everything's.
    if (self && !forced) {
        for (const QRectF& a : {obj.shownArea_, area})
            st.log.add(a.adjusted(-spread, -spread, spread, spread));
    }
    obj.shownArea_ = area;
    st.forcedTop = outerTop;
    return area;
}

RenderDamage::StageLook RenderDamage::lookOf(const Stage& stage)
{
    StageLook look{stage.backgroundColor().rgba(), int(stage.scaleMode()), stage.stageWidth(), stage.stageHeight(), {}};
    if (const InteractiveObject* target = stage.focusRectTarget())
        look.focus = target->getBounds(nullptr);
    return look;
}

QRect RenderDamage::focusRect(const Stage& stage, QSize deviceSize)
{
    InteractiveObject* target = stage.focusRectTarget();
    if (!target)
        return {};
    const QRectF bounds = target->getBounds(nullptr);
    if (bounds.isEmpty())
        return {};
    return stage.viewTransform(QSizeF(deviceSize)).mapRect(bounds).toAlignedRect();
}

void RenderDamage::noteDrawn(Stage& stage, QSize deviceSize, const QRegion* area)
{
    // A paint the window system asked for before the last changes came (another part of the
    // window) draws what it covers; the rest of what changed waits for the next repaint.
    const QRegion owed = area ? damage(stage, deviceSize) - *area : QRegion();
    settle(stage);
    owed_ = owed;
    drawn_ = true;
    drawnSize_ = deviceSize;
    drawnLook_ = lookOf(stage);
    seen_ = stage.changes().end();
}

QRegion RenderDamage::damage(Stage& stage, QSize deviceSize)
{
    settle(stage);
    const QRect whole(QPoint(0, 0), deviceSize);
    const StageChanges& changes = stage.changes();
    const StageLook look = lookOf(stage);
    if (!drawn_ || deviceSize != drawnSize_ || seen_ < changes.first() || look.background != drawnLook_.background ||
        look.scaleMode != drawnLook_.scaleMode || look.width != drawnLook_.width || look.height != drawnLook_.height)
        return QRegion(whole);
    const QTransform view = stage.viewTransform(QSizeF(deviceSize));
    QRegion region = owed_;
    for (std::uint64_t n = seen_; n < changes.end(); ++n)
        region += view.mapRect(changes.at(n)).toAlignedRect().adjusted(-kBleed, -kBleed, kBleed, kBleed);
    if (look.focus != drawnLook_.focus) {
        // The focus rectangle in its old and new places.
        for (const QRectF& f : {drawnLook_.focus, look.focus}) {
            if (!f.isEmpty())
                region += view.mapRect(f).toAlignedRect().adjusted(-kPenReach, -kPenReach, kPenReach, kPenReach);
        }
    }
    return region & whole;
}

bool RenderDamage::changedSinceLastRender(Stage& stage)
{
    if (!drawn_)
        return true;
    settle(stage);
    return stage.changes().end() != seen_ || seen_ < stage.changes().first() || !(lookOf(stage) == drawnLook_) ||
           !owed_.isEmpty();
}

}  // namespace rt
