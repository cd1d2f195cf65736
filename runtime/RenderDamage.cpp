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

#include <algorithm>

namespace rt {

using render::deviceScaleOf;
using render::mix;

namespace {

// Antialiased edges, smooth resampling and whole-pixel placement of cached pieces reach a
// little beyond an object's bounds.
constexpr double kBleed = 3;

}  // namespace

void RenderDamage::noteDrawn(const Stage& stage, QSize deviceSize)
{
    record(stage, lastDrawn_);
    drawn_ = true;
    // What this frame draws, for the next frame's damage.
    collectPieces(stage, deviceSize, lastPieces_);
    std::sort(lastPieces_.begin(), lastPieces_.end(), [](const Piece& a, const Piece& b) { return a.id < b.id; });
    piecesSize_ = deviceSize;
    lastStageHash_ = stageHash(stage, deviceSize);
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

std::uint64_t RenderDamage::stageHash(const Stage& stage, QSize deviceSize)
{
    std::uint64_t h = mix(0, std::uint64_t(stage.backgroundColor().rgba()));
    h = mix(h, stage.viewTransform(QSizeF(deviceSize)));
    return mix(mix(h, stage.stageWidth()), stage.stageHeight());
}

void RenderDamage::collectPieces(const Stage& stage, QSize deviceSize, std::vector<Piece>& out)
{
    out.clear();
    const QRectF deviceRect(QPointF(0, 0), QSizeF(deviceSize));
    const QTransform view = stage.viewTransform(QSizeF(deviceSize));
    const QRectF stageRect = view.mapRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight())) & deviceRect;
    for (const auto& child : stage.children())
        collectPieces(*child, view, ColorTransform(), stageRect, 0, view, out);
    // The focus rectangle: the stage itself stands for it.
    if (const QRect r = focusRect(stage, deviceSize); !r.isEmpty()) {
        // Its pen is a device pixel per unit of pixel ratio, centred on the edges: this margin
        // covers any screen up to ten times the density.
        constexpr int kPenReach = 6;
        std::uint64_t h = 0;
        for (int v : {r.x(), r.y(), r.width(), r.height()})
            h = mix(h, std::uint64_t(std::uint32_t(v)));
        out.push_back(Piece{&stage, h, r.adjusted(-kPenReach, -kPenReach, kPenReach, kPenReach) &
                                           deviceRect.toAlignedRect()});
    }
}

void RenderDamage::collectPieces(const DisplayObject& obj, const QTransform& parentWorld,
                                 const ColorTransform& parentCt, const QRectF& clip, std::uint64_t clipHash,
                                 const QTransform& view, std::vector<Piece>& out)
{
    // The same walk as draw(): what it skips draws nothing.
    if (!obj.visible() || obj.isMask())
        return;
    const ColorTransform ct = obj.colorTransform().isIdentity() ? parentCt : obj.colorTransform().concat(parentCt);
    if (ct.invisible())
        return;
    const QTransform world = obj.matrix() * parentWorld;
    QRectF c = clip;
    std::uint64_t ch = clipHash;
    if (const DisplayObject* mask = obj.mask()) {
        const QTransform maskWorld = mask->globalMatrix() * view;
        const QPainterPath path = MaskArea::of(*mask, maskWorld);
        c &= path.boundingRect();
        if (c.isEmpty())
            return;
        std::vector<double> maskRecord;
        recordObject(*mask, maskRecord);
        ch = mix(mix(ch, maskWorld), maskRecord);
    }
    auto add = [&](const void* id, std::uint64_t content, QRectF bounds, double margin) {
        const QRectF rect = bounds.adjusted(-margin, -margin, margin, margin) & c;
        if (rect.isEmpty())
            return;
        std::uint64_t h = mix(mix(mix(content, world), ct), ch);
        h = mix(h, std::uint64_t(reinterpret_cast<std::uintptr_t>(out.empty() ? nullptr : out.back().id)));
        out.push_back(Piece{id, h, rect.toAlignedRect()});
    };

    if (!obj.filters().empty()) {
        // Drawn through one layer: the whole object is one piece.
        const double scale = deviceScaleOf(world);
        double margin = kBleed;
        for (const Filter& f : obj.filters())
            margin += (std::max(f.blurX, f.blurY) + f.distance) * scale + 2;
        std::vector<double> subtree;
        recordObject(obj, subtree);
        add(&obj, mix(0, subtree), world.mapRect(obj.localBounds()), margin);
        return;
    }
    auto graphicsHash = [](const Graphics& g) {
        return mix(mix(0, std::uint64_t(g.revision())), std::uint64_t(g.elements().size()));
    };
    switch (obj.kind()) {
    case DisplayObject::Kind::Shape: {
        const Graphics& g = static_cast<const Shape&>(obj).graphics();
        add(&obj, graphicsHash(g), world.mapRect(obj.localBounds()), kBleed);
        return;
    }
    case DisplayObject::Kind::Bitmap: {
        const auto& bmp = static_cast<const Bitmap&>(obj);
        std::uint64_t h = mix(0, std::uint64_t(bmp.image() ? bmp.image()->cacheKey() : 0));
        h = mix(mix(h, bmp.pixelRatio()), std::uint64_t(bmp.smoothing()));
        add(&obj, h, world.mapRect(obj.localBounds()), kBleed);
        return;
    }
    case DisplayObject::Kind::Text: {
        const auto& text = static_cast<const TextField&>(obj);
        std::uint64_t h = mix(mix(0, std::uint64_t(text.revision())), std::uint64_t(qHash(text.text())));
        h = mix(h, std::uint64_t(text.textColor().rgba()));
        // An input field's caret and selection are drawn too.
        h = mix(mix(mix(h, std::uint64_t(text.caretIndex())), std::uint64_t(text.selectionBeginIndex())),
                std::uint64_t(text.hasFocus()));
        const QRectF ink = text.text().isEmpty() ? QRectF() : text.inkBounds();
        add(&obj, h, world.mapRect(obj.localBounds().united(ink)), kBleed);
        return;
    }
    case DisplayObject::Kind::Container:
        break;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&obj); sprite && !sprite->graphics().empty())
        add(&sprite->graphics(), graphicsHash(sprite->graphics()), world.mapRect(sprite->graphics().bounds()), kBleed);
    for (const auto& child : static_cast<const Container&>(obj).children())
        collectPieces(*child, world, ct, c, ch, view, out);
}

QRegion RenderDamage::damage(const Stage& stage, QSize deviceSize)
{
    const QRect whole(QPoint(0, 0), deviceSize);
    if (!drawn_ || deviceSize != piecesSize_ || stageHash(stage, deviceSize) != lastStageHash_)
        return QRegion(whole);
    collectPieces(stage, deviceSize, nowPieces_);
    std::sort(nowPieces_.begin(), nowPieces_.end(), [](const Piece& a, const Piece& b) { return a.id < b.id; });
    // Both lists by id: a piece in one only came or went; in both with another hash, it
    // changed and both its places are repainted.
    QRegion region;
    auto a = lastPieces_.begin();
    auto b = nowPieces_.begin();
    while (a != lastPieces_.end() || b != nowPieces_.end()) {
        if (b == nowPieces_.end() || (a != lastPieces_.end() && a->id < b->id)) {
            region += a++->rect;
        } else if (a == lastPieces_.end() || b->id < a->id) {
            region += b++->rect;
        } else {
            if (a->hash != b->hash) {
                region += a->rect;
                region += b->rect;
            }
            ++a;
            ++b;
        }
    }
    return region & whole;
}

bool RenderDamage::changedSinceLastRender(const Stage& stage)
{
    if (!drawn_)
        return true;
    record(stage, now_);
    return now_ != lastDrawn_;
}

void RenderDamage::record(const Stage& stage, std::vector<double>& out)
{
    out.clear();
    out.push_back(double(stage.backgroundColor().rgba()));
    out.push_back(double(int(stage.scaleMode())));
    out.push_back(stage.stageWidth());
    out.push_back(stage.stageHeight());
    for (const auto& child : stage.children())
        recordObject(*child, out);
    // The focus rectangle, in stage coordinates.
    if (const InteractiveObject* target = stage.focusRectTarget()) {
        const QRectF b = target->getBounds(nullptr);
        out.insert(out.end(), {-2.0, b.x(), b.y(), b.width(), b.height()});
    }
}

void RenderDamage::recordObject(const DisplayObject& obj, std::vector<double>& out)
{
    // The object's address marks where it starts: an object added, removed or moved in the
    // list changes the record.
    out.push_back(double(reinterpret_cast<std::uintptr_t>(&obj)));
    out.push_back(obj.visible() ? 1 : 0);
    if (!obj.visible())
        return;  // nothing under it is drawn
    const QTransform m = obj.matrix();
    const ColorTransform& ct = obj.colorTransform();
    out.insert(out.end(), {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy(), ct.redMultiplier,
                           ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset, ct.greenOffset,
                           ct.blueOffset, ct.alphaOffset});
    out.push_back(double(obj.filters().size()));
    for (const Filter& f : obj.filters())
        out.insert(out.end(), {double(int(f.kind)), double(f.color.rgba()), f.blurX, f.blurY, f.strength,
                               f.distance, f.angle});
    if (const DisplayObject* mask = obj.mask()) {
        // A mask clips wherever it is, on the list or not.
        const QTransform g = mask->globalMatrix();
        out.insert(out.end(), {-1.0, g.m11(), g.m12(), g.m21(), g.m22(), g.dx(), g.dy()});
        recordObject(*mask, out);
    }
    auto graphics = [&out](const Graphics& g) {
        const QRectF b = g.bounds();
        out.insert(out.end(), {double(g.revision()), double(g.elements().size()), b.x(), b.y(), b.width(), b.height()});
    };
    switch (obj.kind()) {
    case DisplayObject::Kind::Shape:
        graphics(static_cast<const Shape&>(obj).graphics());
        return;
    case DisplayObject::Kind::Bitmap: {
        const auto& bmp = static_cast<const Bitmap&>(obj);
        out.insert(out.end(), {bmp.image() ? double(bmp.image()->cacheKey()) : 0.0, bmp.pixelRatio(),
                               bmp.smoothing() ? 1.0 : 0.0});
        return;
    }
    case DisplayObject::Kind::Text: {
        const auto& text = static_cast<const TextField&>(obj);
        out.insert(out.end(), {double(text.revision()), double(qHash(text.text())), double(text.textColor().rgba()),
                               double(text.caretIndex()), double(text.selectionBeginIndex()),
                               double(text.hasFocus())});
        return;
    }
    case DisplayObject::Kind::Container:
        break;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&obj))
        graphics(sprite->graphics());
    const auto& children = static_cast<const Container&>(obj).children();
    out.push_back(double(children.size()));
    for (const auto& child : children)
        recordObject(*child, out);
}

}  // namespace rt
