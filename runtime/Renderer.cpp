#include "Renderer.h"

#include "Bitmap.h"
#include "Container.h"
#include "InteractiveObject.h"
#include "LayerFilters.h"
#include "MaskArea.h"
#include "Shape.h"
#include "Sprite.h"
#include "RasterCache.h"
#include "Stage.h"
#include "TextField.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>

namespace rt {

namespace {

QColor colourOf(const QColor& c, const ColorTransform& ct)
{
    return ct.isIdentity() ? c : ct.apply(c);
}

QBrush brushFor(const Graphics::Fill& fill, const ColorTransform& ct)
{
    using K = Graphics::Fill::Kind;
    if (fill.kind == K::Solid)
        return QBrush(colourOf(fill.color, ct));
    QGradientStops stops;
    for (const auto& [pos, colour] : fill.stops)
        stops.append({pos, colourOf(colour, ct)});
    QBrush brush;
    if (fill.kind == K::LinearGradient) {
        QLinearGradient g(-819.2, 0, 819.2, 0);
        g.setStops(stops);
        brush = QBrush(g);
    } else {
        QRadialGradient g(0, 0, 819.2);
        g.setStops(stops);
        brush = QBrush(g);
    }
    brush.setTransform(fill.matrix);
    return brush;
}

double deviceScaleOf(const QTransform& m)
{
    return std::sqrt(std::abs(m.determinant()));
}

bool sameKey(const double (&key)[8], const ColorTransform& ct)
{
    return key[0] == ct.redMultiplier && key[1] == ct.greenMultiplier && key[2] == ct.blueMultiplier &&
           key[3] == ct.alphaMultiplier && key[4] == ct.redOffset && key[5] == ct.greenOffset &&
           key[6] == ct.blueOffset && key[7] == ct.alphaOffset;
}

}  // namespace

void Renderer::render(QPaintDevice& device, Stage& stage)
{
    QPainter painter(&device);
    render(painter, stage, QSize(device.width(), device.height()), device.devicePixelRatioF());
}

void Renderer::render(QPainter& painter, Stage& stage, QSize size, double pixelRatio)
{
    renderArea(painter, stage, size, pixelRatio, nullptr);
}

void Renderer::render(QPainter& painter, Stage& stage, QSize size, double pixelRatio, const QRegion& area)
{
    renderArea(painter, stage, size, pixelRatio, &area);
}

void Renderer::renderArea(QPainter& painter, Stage& stage, QSize size, double pixelRatio, const QRegion* area)
{
    // Everything below works in device pixels; `base` turns them back into the
    // painter's logical coordinates on a high-density screen.
    const double ratio = pixelRatio > 0 ? pixelRatio : 1.0;
    const QSize deviceSize(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)));
    const QTransform base = QTransform::fromScale(1.0 / ratio, 1.0 / ratio);
    const QRectF deviceRect(QPointF(0, 0), QSizeF(deviceSize));
    record(stage, lastDrawn_);
    drawn_ = true;
    // Copies of pictures no longer on the stage are let go before anything new is drawn: a
    // page's pictures leave with the page, and at a large window each copy is tens of MB.
    if (!resampled_.empty()) {
        liveSources_.clear();
        collectSources(stage, liveSources_);
        std::erase_if(resampled_, [this](const Resampled& r) {
            return std::find(liveSources_.begin(), liveSources_.end(), r.source) == liveSources_.end();
        });
    }
    // What this frame draws, for the next frame's damage.
    collectPieces(stage, deviceSize, lastPieces_);
    std::sort(lastPieces_.begin(), lastPieces_.end(), [](const Piece& a, const Piece& b) { return a.id < b.id; });
    piecesSize_ = deviceSize;
    lastStageHash_ = stageHash(stage, deviceSize);

    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.setTransform(base);
    painter.setClipping(false);
    QRectF drawn = deviceRect;
    if (area) {
        painter.setClipRegion(*area);
        drawn &= QRectF(area->boundingRect());
    }
    painter.fillRect(drawn, stage.backgroundColor());

    const QTransform view = stage.viewTransform(QSizeF(deviceSize));
    // Nothing of the movie shows in the bands around the stage.
    const QRectF stageRect = view.mapRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight())) & deviceRect;
    painter.setClipRect(stageRect, area ? Qt::IntersectClip : Qt::ReplaceClip);
    State s{&painter, view, stageRect, base, drawn & stageRect};
    for (const auto& child : stage.children())
        draw(s, *child, view, ColorTransform());
    // The focus rectangle lies over everything, the bands included.
    painter.setClipping(false);
    if (area)
        painter.setClipRegion(*area);
    drawFocusRect(painter, stage, deviceSize, ratio);
    painter.restore();

    // Layers of objects gone, or not drawn for a while, are let go.
    ++renders_;
    for (auto it = layers_.begin(); it != layers_.end();) {
        if (it->second.usedAt + kLayerKeptRenders < renders_)
            it = layers_.erase(it);
        else
            ++it;
    }
}

namespace {

// A picture copied to whole device pixels: with nothing to resample, the smoothing hint is
// dropped for the copy, which lets the painter blend it in one straight pass (with the
// hint on, every picture goes through its general, threaded path).
void copyAt(QPainter& p, const QTransform& base, QPoint at, const QImage& image, const QRect& part)
{
    const bool smooth = p.testRenderHint(QPainter::SmoothPixmapTransform);
    const bool plain = smooth && base.type() <= QTransform::TxTranslate;
    if (plain)
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(at, image, part);
    if (plain)
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}

std::uint64_t mix(std::uint64_t h, double v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return mix(h, bits);
}

std::uint64_t mix(std::uint64_t h, const QTransform& m)
{
    for (double v : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()})
        h = mix(h, v);
    return h;
}

std::uint64_t mix(std::uint64_t h, const ColorTransform& ct)
{
    for (double v : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset,
                     ct.greenOffset, ct.blueOffset, ct.alphaOffset})
        h = mix(h, v);
    return h;
}

std::uint64_t mix(std::uint64_t h, const std::vector<double>& record)
{
    for (double v : record)
        h = mix(h, v);
    return h;
}

// Antialiased edges, smooth resampling and whole-pixel placement of cached pieces reach a
// little beyond an object's bounds.
constexpr double kBleed = 3;

}  // namespace

QRect Renderer::focusRect(const Stage& stage, QSize deviceSize)
{
    InteractiveObject* target = stage.focusRectTarget();
    if (!target)
        return {};
    const QRectF bounds = target->getBounds(nullptr);
    if (bounds.isEmpty())
        return {};
    return stage.viewTransform(QSizeF(deviceSize)).mapRect(bounds).toAlignedRect();
}

void Renderer::drawFocusRect(QPainter& painter, const Stage& stage, QSize deviceSize, double pixelRatio)
{
    const QRect r = focusRect(stage, deviceSize);
    if (r.isEmpty())
        return;
    // A thin yellow frame on whole device pixels round the object's bounds.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(255, 255, 0));
    pen.setCosmetic(true);
    pen.setWidth(focusPenWidth(pixelRatio));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing, true);
}

int Renderer::focusPenWidth(double pixelRatio)
{
    return std::max(1, int(std::lround(pixelRatio)));
}

std::uint64_t Renderer::stageHash(const Stage& stage, QSize deviceSize)
{
    std::uint64_t h = mix(0, std::uint64_t(stage.backgroundColor().rgba()));
    h = mix(h, stage.viewTransform(QSizeF(deviceSize)));
    return mix(mix(h, stage.stageWidth()), stage.stageHeight());
}

void Renderer::collectPieces(const Stage& stage, QSize deviceSize, std::vector<Piece>& out)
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

void Renderer::collectPieces(const DisplayObject& obj, const QTransform& parentWorld, const ColorTransform& parentCt,
                             const QRectF& clip, std::uint64_t clipHash, const QTransform& view,
                             std::vector<Piece>& out)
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

QRegion Renderer::damage(const Stage& stage, QSize deviceSize)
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

bool Renderer::changedSinceLastRender(const Stage& stage)
{
    if (!drawn_)
        return true;
    record(stage, now_);
    return now_ != lastDrawn_;
}

void Renderer::record(const Stage& stage, std::vector<double>& out)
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

void Renderer::recordObject(const DisplayObject& obj, std::vector<double>& out)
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

void Renderer::draw(State& s, DisplayObject& obj, const QTransform& parentWorld, const ColorTransform& parentCt,
                    bool skipFilters)
{
    if (!obj.visible() || obj.isMask())
        return;
    const ColorTransform ct = obj.colorTransform().isIdentity() ? parentCt : obj.colorTransform().concat(parentCt);
    if (ct.invisible())
        return;
    const QTransform world = obj.matrix() * parentWorld;

    // A leaf wholly outside the clip costs nothing more.
    if (obj.kind() != DisplayObject::Kind::Container && obj.filters().empty()) {
        const QRectF r = world.mapRect(obj.localBounds());
        if (!r.intersects(s.clip) || !r.intersects(s.area))
            return;
    }

    QPainter& p = *s.painter;
    const QRectF savedClip = s.clip;
    bool clipped = false;
    if (DisplayObject* mask = obj.mask()) {
        const QPainterPath path = MaskArea::of(*mask, mask->globalMatrix() * s.stageToDevice);
        s.clip &= path.boundingRect();
        if (s.clip.isEmpty()) {
            s.clip = savedClip;
            return;
        }
        p.save();
        p.setTransform(s.base);
        p.setClipPath(path, Qt::IntersectClip);
        clipped = true;
    }

    if (!skipFilters && !obj.filters().empty())
        drawFiltered(s, obj, parentWorld, world, parentCt);
    else
        drawContent(s, obj, world, ct);

    if (clipped)
        p.restore();
    s.clip = savedClip;
}

void Renderer::drawContent(State& s, DisplayObject& obj, const QTransform& world, const ColorTransform& ct)
{
    switch (obj.kind()) {
    case DisplayObject::Kind::Shape: {
        const Graphics& g = static_cast<Shape&>(obj).graphics();
        if (!drawCached(s, obj.localBounds(), static_cast<Shape&>(obj).rasterCache(), g.revision(), world, ct,
                        [&](State& cs, const QTransform& w) { drawGraphics(cs, g, w, ct); }))
            drawGraphics(s, g, world, ct);
        return;
    }
    case DisplayObject::Kind::Bitmap:
        drawBitmap(s, static_cast<Bitmap&>(obj), world, ct);
        return;
    case DisplayObject::Kind::Text:
        drawText(s, static_cast<TextField&>(obj), world, ct);
        return;
    case DisplayObject::Kind::Container:
        break;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(&obj); sprite && !sprite->graphics().empty())
        drawGraphics(s, sprite->graphics(), world, ct);
    // A handler cannot run during drawing, so the list is stable here.
    for (const auto& child : static_cast<Container&>(obj).children())
        draw(s, *child, world, ct);
}

void Renderer::drawGraphics(State& s, const Graphics& g, const QTransform& world, const ColorTransform& ct)
{
    const QRectF r = world.mapRect(g.bounds());
    if (!r.intersects(s.clip) || !r.intersects(s.area))
        return;
    QPainter& p = *s.painter;
    p.setTransform(world * s.base);
    for (const Graphics::Element& e : g.elements()) {
        if (e.fill.kind != Graphics::Fill::Kind::None) {
            const QBrush brush = brushFor(e.fill, ct);
            if (brush.style() != Qt::SolidPattern || brush.color().alpha() > 0)
                p.fillPath(e.path, brush);
        }
        if (e.stroke.present()) {
            QPen pen(colourOf(e.stroke.color, ct));
            if (e.stroke.thickness <= 0) {
                pen.setCosmetic(true);
                pen.setWidthF(1.0);
            } else {
                pen.setWidthF(e.stroke.thickness);
            }
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            p.strokePath(e.path, pen);
        }
    }
}

void Renderer::drawBitmap(State& s, const Bitmap& bmp, const QTransform& world, const ColorTransform& ct)
{
    const QImage* source = bmp.image();
    if (!source || source->isNull())
        return;
    QPainter& p = *s.painter;
    const QImage* img = source;
    double opacity = 1.0;
    if (ct.changesColour()) {
        Bitmap::Cache& tinted = bmp.tintedCache();
        if (tinted.image.isNull() || !sameKey(tinted.key, ct)) {
            tinted.image = LayerFilters::transformed(*source, ct);
            const double key[8] = {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier,
                                   ct.redOffset,     ct.greenOffset,     ct.blueOffset,     ct.alphaOffset};
            std::copy(std::begin(key), std::end(key), tinted.key);
        }
        img = &tinted.image;
    } else {
        opacity = ct.alphaMultiplier;
    }

    // Image pixels → device.
    const QTransform m = QTransform::fromScale(1.0 / bmp.pixelRatio(), 1.0 / bmp.pixelRatio()) * world;
    const QRectF target = m.mapRect(QRectF(img->rect()));
    const QRectF visible = target & s.clip;
    if (visible.isEmpty())
        return;
    p.setOpacity(opacity);

    // A picture shown upright and mostly visible: resample it once for this device
    // size and copy it at whole pixels on later frames.
    const bool upright = m.type() <= QTransform::TxScale && m.m11() > 0 && m.m22() > 0;
    const QSize scaledSize(int(std::lround(target.width())), int(std::lround(target.height())));
    if (upright && img == source && visible.width() * visible.height() >= 0.5 * target.width() * target.height() &&
        qint64(scaledSize.width()) * scaledSize.height() <= 16'000'000) {
        const QImage& scaled = resampled(*img, scaledSize, bmp.smoothing());
        p.setTransform(s.base);
        const QPoint at(int(std::lround(target.left())), int(std::lround(target.top())));
        const QRect part = (visible & s.area).toAlignedRect().translated(-at) & scaled.rect();
        if (part.isEmpty()) {
            p.setOpacity(1.0);
            return;
        }
        copyAt(p, s.base, at + part.topLeft(), scaled, part);
    } else {
        // Only the part of the picture that the clip uncovers, plus a pixel for the filter.
        bool ok = false;
        const QTransform inv = m.inverted(&ok);
        if (!ok)
            return;
        const QRect part = inv.mapRect(visible & s.area).toAlignedRect().adjusted(-2, -2, 2, 2) & img->rect();
        if (part.isEmpty())
            return;
        p.setRenderHint(QPainter::SmoothPixmapTransform, bmp.smoothing());
        p.setTransform(m * s.base);
        p.drawImage(part.topLeft(), *img, part);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
    p.setOpacity(1.0);
}

template <class Paint>
bool Renderer::drawCached(State& s, const QRectF& local, RasterCache& cache, unsigned long long revision,
                          const QTransform& world, const ColorTransform& ct, Paint paint)
{
    if (local.isEmpty())
        return true;
    const QTransform linear(world.m11(), world.m12(), world.m21(), world.m22(), 0, 0);
    const QRectF area = linear.mapRect(local).adjusted(-2, -2, 2, 2);
    if (area.width() * area.height() > RasterCache::kMaxPixels)
        return false;
    const std::array<double, 12> key{world.m11(),        world.m12(),          world.m21(),         world.m22(),
                                     ct.redMultiplier,   ct.greenMultiplier,   ct.blueMultiplier,   ct.alphaMultiplier,
                                     ct.redOffset,       ct.greenOffset,       ct.blueOffset,       ct.alphaOffset};
    if (cache.image.isNull() || cache.revision != revision || cache.key != key) {
        const QRect r = area.toAlignedRect();
        cache.image = QImage(r.size(), QImage::Format_ARGB32_Premultiplied);
        cache.image.fill(Qt::transparent);
        QPainter ip(&cache.image);
        ip.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        State cs{&ip, QTransform(), QRectF(cache.image.rect()), QTransform(), QRectF(cache.image.rect())};
        paint(cs, linear * QTransform::fromTranslate(-r.left(), -r.top()));
        cache.offset = r.topLeft();
        cache.key = key;
        cache.revision = revision;
    }
    // Whole device pixels: the picture was drawn for a whole-pixel origin.
    const QPointF at = QPointF(world.dx(), world.dy()) + cache.offset;
    const QPoint pos(int(std::lround(at.x())), int(std::lround(at.y())));
    const QRectF placed(pos, QSizeF(cache.image.size()));
    if (!placed.intersects(s.clip) || !placed.intersects(s.area))
        return true;
    QPainter& p = *s.painter;
    p.setTransform(s.base);
    copyAt(p, s.base, pos, cache.image, cache.image.rect());
    return true;
}

void Renderer::collectSources(const DisplayObject& obj, std::vector<qint64>& out)
{
    if (obj.kind() == DisplayObject::Kind::Bitmap) {
        if (const QImage* image = static_cast<const Bitmap&>(obj).image())
            out.push_back(image->cacheKey());
    } else if (obj.kind() == DisplayObject::Kind::Container) {
        for (const auto& child : static_cast<const Container&>(obj).children())
            collectSources(*child, out);
    }
    if (const DisplayObject* mask = obj.mask())
        collectSources(*mask, out);
}

const QImage& Renderer::resampled(const QImage& source, QSize size, bool smooth)
{
    if (size == source.size())
        return source;
    for (auto it = resampled_.begin(); it != resampled_.end(); ++it) {
        if (it->source == source.cacheKey() && it->size == size && it->smooth == smooth) {
            if (it != resampled_.begin()) {
                Resampled hit = std::move(*it);
                resampled_.erase(it);
                resampled_.push_front(std::move(hit));
            }
            return resampled_.front().image;
        }
    }
    resampled_.push_front(Resampled{source.cacheKey(), size, smooth,
                                    source.scaled(size, Qt::IgnoreAspectRatio,
                                                  smooth ? Qt::SmoothTransformation : Qt::FastTransformation)});
    constexpr size_t kKept = 4;
    if (resampled_.size() > kKept)
        resampled_.pop_back();
    return resampled_.front().image;
}

void Renderer::drawText(State& s, const TextField& text, const QTransform& world, const ColorTransform& ct)
{
    // Only the ink is kept as pixels: fewer pixels to copy each frame than the box.
    if (!text.text().isEmpty() &&
        !drawCached(s, text.inkBounds(), text.rasterCache(), text.revision(), world, ct,
                    [&](State& cs, const QTransform& w) { drawTextDirect(cs, text, w, ct); }))
        drawTextDirect(s, text, world, ct);
    if (text.hasFocus())
        drawTextFocus(s, text, world, ct);
}

void Renderer::drawTextDirect(State& s, const TextField& text, const QTransform& world, const ColorTransform& ct)
{
    const auto& runs = text.glyphRuns();
    if (runs.empty())
        return;
    QPainter& p = *s.painter;
    const QColor colour = colourOf(text.textColor(), ct);
    const QPointF origin = text.textOrigin();
    const bool clip = text.clipsToBox();
    if (clip) {
        p.save();
        p.setTransform(world * s.base);
        p.setClipRect(text.localBounds(), Qt::IntersectClip);
    }
    if (world.type() <= QTransform::TxScale) {
        // Upright text: the font engine's cached glyph images.
        p.setTransform(world * s.base);
        p.setPen(colour);
        for (const QGlyphRun& run : runs)
            p.drawGlyphRun(origin, run);
    } else {
        // Turned or skewed: the kept outline, filled.
        p.setTransform(QTransform::fromTranslate(origin.x(), origin.y()) * world * s.base);
        p.fillPath(text.outline(), colour);
    }
    if (clip)
        p.restore();
}

void Renderer::drawTextFocus(State& s, const TextField& text, const QTransform& world, const ColorTransform& ct)
{
    const auto selection = text.selectionRects();
    if (selection.empty() && !text.showsCaret())
        return;
    QPainter& p = *s.painter;
    p.save();
    p.setTransform(world * s.base);
    p.setClipRect(text.localBounds(), Qt::IntersectClip);
    if (!selection.empty()) {
        // The selection inverts what lies under it, letters and ground alike.
        p.setCompositionMode(QPainter::CompositionMode_Difference);
        for (const QRectF& r : selection)
            p.fillRect(r, Qt::white);
    } else {
        QPen pen(colourOf(text.textColor(), ct));
        pen.setCosmetic(true);
        pen.setWidthF(1.0);
        p.setPen(pen);
        p.drawLine(text.caretLine());
    }
    p.restore();
}

void Renderer::drawFiltered(State& s, DisplayObject& obj, const QTransform& parentWorld, const QTransform& world,
                            const ColorTransform& parentCt)
{
    // The layer is drawn for a whole-pixel origin, as kept vector pieces are: then an object
    // that only moves keeps its filtered pixels.
    const QPoint at(int(std::lround(world.dx())), int(std::lround(world.dy())));
    const QTransform snap = QTransform::fromTranslate(at.x() - world.dx(), at.y() - world.dy());
    const QTransform snapped = world * snap;

    // Room for the filters to spread beyond the object.
    const double scale = deviceScaleOf(world);
    double margin = 0;
    for (const Filter& f : obj.filters())
        margin += (std::max(f.blurX, f.blurY) + f.distance) * scale + 2;
    const QRectF bounds = snapped.mapRect(obj.localBounds()).adjusted(-margin, -margin, margin, margin);
    // A small object's layer holds all of it, wherever the clip lies; a large one's only
    // what the clip can show.
    QRect area = bounds.toAlignedRect();
    if (qint64(area.width()) * area.height() > kWholeLayerPixels)
        area = (bounds & s.clip.adjusted(-margin, -margin, margin, margin)).toAlignedRect();
    if (area.isEmpty() || !QRectF(area).intersects(s.area) || !QRectF(area).intersects(s.clip))
        return;

    // Filtering is costly and the object seldom changes: its filtered layer is kept for as
    // long as everything it is drawn from stays the same, wherever it moves.
    recordLayer(obj, layerRecord_);
    const QTransform linear(world.m11(), world.m12(), world.m21(), world.m22(), 0, 0);
    std::uint64_t key = mix(mix(mix(0, layerRecord_), linear), parentCt);
    const QPoint corner = area.topLeft() - at;
    for (int v : {corner.x(), corner.y(), area.width(), area.height()})
        key = mix(key, std::uint64_t(std::uint32_t(v)));
    FilteredLayer& kept = layers_[&obj];
    if (kept.image.isNull() || kept.key != key) {
        QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            QPainter lp(&layer);
            lp.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
            const QTransform offset = QTransform::fromTranslate(-area.left(), -area.top());
            State ls{&lp, s.stageToDevice * snap * offset, QRectF(layer.rect()), QTransform(), QRectF(layer.rect())};
            draw(ls, obj, parentWorld * snap * offset, parentCt, true);
        }
        for (const Filter& f : obj.filters())
            LayerFilters::apply(layer, f, scale);
        kept.image = std::move(layer);
        kept.key = key;
    }
    kept.usedAt = renders_;
    QPainter& p = *s.painter;
    p.setTransform(s.base);
    copyAt(p, s.base, area.topLeft(), kept.image, kept.image.rect());
}

void Renderer::recordLayer(const DisplayObject& obj, std::vector<double>& out)
{
    out.clear();
    recordObject(obj, out);
    // Where the object stands is the layer's place, not its content.
    if (out.size() > 7)
        out[6] = out[7] = 0;
    if (const DisplayObject* mask = obj.mask()) {
        const QTransform g = mask->globalMatrix();
        out.insert(out.end(), {g.m11(), g.m12(), g.m21(), g.m22(), g.dx(), g.dy()});
    }
}

}  // namespace rt
