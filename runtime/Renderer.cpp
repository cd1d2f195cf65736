#include "Renderer.h"

#include "Bitmap.h"
#include "Container.h"
#include "InteractiveObject.h"
#include "LayerFilters.h"
#include "MaskArea.h"
#include "PathFill.h"
#include "Shape.h"
#include "Sprite.h"
#include "RasterCache.h"
#include "RenderHash.h"
#include "Stage.h"
#include "TextField.h"

#include <QPaintEngine>
#include <QPainter>
#include <functional>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>

namespace rt {

using render::deviceScaleOf;
using render::kBleed;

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

bool sameKey(const double (&key)[8], const ColorTransform& ct)
{
    return key[0] == ct.redMultiplier && key[1] == ct.greenMultiplier && key[2] == ct.blueMultiplier &&
           key[3] == ct.alphaMultiplier && key[4] == ct.redOffset && key[5] == ct.greenOffset &&
           key[6] == ct.blueOffset && key[7] == ct.alphaOffset;
}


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

// Whether a drawing leaves any ink: an area to be pressed is often a rectangle filled with
// no alpha at all.
bool showsAnything(const Graphics& g)
{
    for (const Graphics::Element& e : g.elements()) {
        if (e.stroke.present() && e.stroke.color.alpha() > 0)
            return true;
        if (e.fill.kind == Graphics::Fill::Kind::Solid && e.fill.color.alpha() > 0)
            return true;
        const bool gradient = e.fill.kind == Graphics::Fill::Kind::LinearGradient ||
                              e.fill.kind == Graphics::Fill::Kind::RadialGradient;
        if (gradient && std::any_of(e.fill.stops.begin(), e.fill.stops.end(),
                                    [](const auto& stop) { return stop.second.alpha() > 0; }))
            return true;
    }
    return false;
}

}  // namespace

QRegion Renderer::damage(Stage& stage, QSize deviceSize)
{
    return damage_.damage(stage, deviceSize);
}

bool Renderer::changedSinceLastRender(Stage& stage)
{
    return damage_.changedSinceLastRender(stage);
}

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

Renderer::DirectTarget Renderer::directTarget(QPainter& painter, QSize deviceSize, double ratio)
{
    // The painter's own device when it is an image of 32-bit pixels that the stage's
    // device pixels meet one to one, at a whole-pixel offset (a window's backing store, an
    // image drawn into); the painter plain, with no opacity or blending of its own.
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return {};
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return {};
    auto* image = static_cast<QImage*>(device);
    const QTransform t = painter.deviceTransform();
    const QPoint offset(int(std::lround(t.dx())), int(std::lround(t.dy())));
    if (!blit::supports(*image) || t.type() > QTransform::TxScale || std::abs(t.m11() - ratio) > 1e-9 ||
        std::abs(t.m22() - ratio) > 1e-9 || std::abs(t.dx() - offset.x()) > 1e-6 || std::abs(t.dy() - offset.y()) > 1e-6)
        return {};
    QRegion limit(QRect(QPoint(0, 0), deviceSize));
    limit &= QRegion(image->rect()).translated(-offset);
    if (const QRegion system = engine->systemClip(); !system.isEmpty())
        limit &= system.translated(-offset);
    return {image, offset, limit};
}

void Renderer::renderArea(QPainter& painter, Stage& stage, QSize size, double pixelRatio, const QRegion* area)
{
    // Everything below works in device pixels; `base` turns them back into the
    // painter's logical coordinates on a high-density screen.
    const double ratio = pixelRatio > 0 ? pixelRatio : 1.0;
    const QSize deviceSize(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)));
    const QTransform base = QTransform::fromScale(1.0 / ratio, 1.0 / ratio);
    const QRectF deviceRect(QPointF(0, 0), QSizeF(deviceSize));
    caches_.beginRender(stage);
    damage_.noteDrawn(stage, deviceSize, area);
    const DirectTarget direct = directTarget(painter, deviceSize, ratio);

    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.setTransform(base);
    painter.setClipping(false);
    const QTransform view = stage.viewTransform(QSizeF(deviceSize));
    // Nothing of the movie shows in the bands around the stage; the stage ends on whole
    // pixels.
    const QRectF placedStage = view.mapRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight()));
    const QRect stagePixels(QPoint(int(std::lround(placedStage.left())), int(std::lround(placedStage.top()))),
                            QPoint(int(std::lround(placedStage.right())) - 1, int(std::lround(placedStage.bottom())) - 1));
    const QRectF stageRect = QRectF(stagePixels) & deviceRect;
    // A repaint of a few separate places (where the lens was and is, a button that
    // animates) draws each on its own: what lies between is neither walked nor copied.
    std::vector<QRect> parts;
    if (area) {
        // Pieces of the area that touch make one part, so that every edge of a part is an
        // edge of the area: a masked drawing's edge pixels come out as a whole frame's.
        parts.assign(area->begin(), area->end());
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < parts.size() && !merged; ++i) {
                for (size_t j = i + 1; j < parts.size() && !merged; ++j) {
                    if (parts[i].adjusted(-2, -2, 2, 2).intersects(parts[j])) {
                        parts[i] |= parts[j];
                        parts.erase(parts.begin() + std::ptrdiff_t(j));
                        merged = true;
                    }
                }
            }
        }
        if (parts.size() > kSeparateParts)
            parts.assign(1, area->boundingRect());
    } else {
        parts.push_back(deviceRect.toAlignedRect());
    }
    for (const QRect& part : parts) {
        painter.setTransform(base);
        if (area)
            painter.setClipRegion(*area & part);
        else
            painter.setClipping(false);
        const QRectF drawn = QRectF(part) & deviceRect;
        QRegion pixels;
        if (direct.image)
            pixels = (area ? *area & part : QRegion(part)) & direct.limit;
        // The background, except where an opaque picture will cover it anyway.
        QRegion ground(drawn.toAlignedRect());
        if (const QRect cover = opaqueCover(stage, view, drawn & stageRect); !cover.isEmpty())
            ground -= cover;
        const QColor background = stage.backgroundColor();
        if (direct.image && background.alpha() == 255) {
            for (const QRect& r : ground & pixels)
                blit::fill(*direct.image, r.translated(direct.offset), background.rgb());
        } else {
            for (const QRect& r : ground)
                painter.fillRect(r, background);
        }
        painter.setClipRect(stageRect, area ? Qt::IntersectClip : Qt::ReplaceClip);
        State s{&painter, view, stageRect, base, drawn & stageRect, true};
        if (direct.image) {
            s.target = direct.image;
            s.toTarget = direct.offset;
            s.pixels = pixels & stagePixels;
        }
        for (const auto& child : stage.children())
            draw(s, *child, view, ColorTransform());
    }
    painter.setTransform(base);
    // The focus rectangle lies over everything, the bands included.
    painter.setClipping(false);
    if (area)
        painter.setClipRegion(*area);
    drawFocusRect(painter, stage, deviceSize, ratio);
    painter.restore();

    caches_.endRender();
}

QRect Renderer::opaqueCover(const Stage& stage, const QTransform& view, const QRectF& area)
{
    // A picture without transparency, shown upright at whole device pixels, whole and
    // untouched by colour, mask or filter on its way down from the stage: the background
    // never shows under it, whatever else is drawn there. Only the first few levels are
    // looked through, and only objects whose shown area meets the area.
    if (area.isEmpty())
        return {};
    const QRectF stageArea = view.inverted().mapRect(area);
    const QRect pixels = area.toAlignedRect();
    std::function<QRect(const DisplayObject&, const QTransform&, int)> find =
        [&](const DisplayObject& obj, const QTransform& world, int depth) -> QRect {
        if (!obj.visible() || obj.isMask() || obj.mask() || !obj.filters().empty() ||
            !obj.colorTransform().isIdentity() || !obj.shownArea().intersects(stageArea))
            return {};
        const QTransform w = obj.matrix() * world;
        if (obj.kind() == DisplayObject::Kind::Bitmap) {
            const auto& bmp = static_cast<const Bitmap&>(obj);
            const QImage* img = bmp.image();
            if (!img || img->hasAlphaChannel() || w.type() > QTransform::TxScale || w.m11() <= 0 || w.m22() <= 0)
                return {};
            // Its edge pixels may be blended: only what lies a pixel inside counts.
            return w.mapRect(bmp.localBounds()).toAlignedRect().adjusted(1, 1, -1, -1) & pixels;
        }
        if (obj.kind() != DisplayObject::Kind::Container || depth == 0)
            return {};
        const auto& children = static_cast<const Container&>(obj).children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (const QRect r = find(**it, w, depth - 1); !r.isEmpty())
                return r;
        }
        return {};
    };
    for (auto it = stage.children().rbegin(); it != stage.children().rend(); ++it) {
        if (const QRect r = find(**it, view, 5); !r.isEmpty())
            return r;
    }
    return {};
}

void Renderer::drawFocusRect(QPainter& painter, const Stage& stage, QSize deviceSize, double pixelRatio)
{
    const QRect r = RenderDamage::focusRect(stage, deviceSize);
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

void Renderer::draw(State& s, DisplayObject& obj, const QTransform& parentWorld, const ColorTransform& parentCt,
                    bool skipFilters)
{
    if (!obj.visible() || obj.isMask())
        return;
    const ColorTransform ct = obj.colorTransform().isIdentity() ? parentCt : obj.colorTransform().concat(parentCt);
    if (ct.invisible())
        return;
    const QTransform world = obj.matrix() * parentWorld;

    // A leaf wholly outside the clip costs nothing more; nor does a container whose
    // last settled area (all of it, filters' spread included) lies outside what is drawn.
    if (obj.kind() != DisplayObject::Kind::Container && obj.filters().empty()) {
        const QRectF r = world.mapRect(obj.localBounds());
        if (!r.intersects(s.clip) || !r.intersects(s.area))
            return;
    } else if (s.onStage) {
        const QRectF r = s.stageToDevice.mapRect(obj.shownArea()).adjusted(-kBleed, -kBleed, kBleed, kBleed);
        if (!r.intersects(s.clip) || !r.intersects(s.area))
            return;
    }

    const QRectF savedClip = s.clip;
    QImage* const savedTarget = s.target;
    const blit::Coverage* const savedCover = s.cover;
    PendingClip* const savedPending = s.pending;
    PendingClip masked;
    blit::Coverage coverage;
    if (DisplayObject* mask = obj.mask()) {
        // The mask's area moves to whole pixels, as kept pieces do: a mask that only moves
        // (the lens) then keeps its pixels.
        QPainterPath path = MaskArea::of(*mask, mask->globalMatrix() * s.stageToDevice);
        const QRectF bounds = path.boundingRect();
        const QPoint corner(int(std::lround(bounds.left())), int(std::lround(bounds.top())));
        path.translate(QPointF(corner) - bounds.topLeft());
        if (s.target && !s.cover) {
            // Drawn into the device directly through the mask's pixels.
            coverage = maskCoverage(path, corner);
            s.cover = &coverage;
        } else {
            s.target = nullptr;  // a mask within a mask: the painter clips to both
        }
        s.clip &= path.boundingRect();
        if (s.clip.isEmpty()) {
            s.clip = savedClip;
            s.target = savedTarget;
            s.cover = savedCover;
            return;
        }
        // The painter clips to it only once it draws something under it itself.
        masked.path = std::move(path);
        masked.outer = savedPending;
        s.pending = &masked;
    }

    if (!skipFilters && !obj.filters().empty())
        drawFiltered(s, obj, parentWorld, world, parentCt);
    else
        drawContent(s, obj, world, ct);

    if (masked.applied)
        s.painter->restore();
    s.clip = savedClip;
    s.target = savedTarget;
    s.cover = savedCover;
    s.pending = savedPending;
}

QPainter& Renderer::painterOf(State& s)
{
    applyClip(s, s.pending);
    return *s.painter;
}

void Renderer::applyClip(State& s, PendingClip* clip)
{
    if (!clip || clip->applied)
        return;
    applyClip(s, clip->outer);
    s.painter->save();
    s.painter->setTransform(s.base);
    s.painter->setClipPath(clip->path, Qt::IntersectClip);
    clip->applied = true;
}

void Renderer::copy(State& s, QPoint at, const QImage& image, const QRect& part, double opacity,
                    const blit::InkRuns* ink)
{
    if (s.target && blit::supports(image)) {
        const QRect placed(at, part.size());
        const QPoint origin = at - part.topLeft() + s.toTarget;
        blit::Coverage cover;
        if (s.cover)
            cover = {s.cover->alpha, s.cover->at + s.toTarget};
        const int alpha = int(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
        for (const QRect& r : s.pixels) {
            if (const QRect piece = r & placed; !piece.isEmpty())
                blit::blend(*s.target, piece.translated(s.toTarget), image, origin, alpha, s.cover ? &cover : nullptr,
                            ink);
        }
        return;
    }
    QPainter& p = painterOf(s);
    p.setTransform(s.base);
    p.setOpacity(opacity);
    copyAt(p, s.base, at, image, part);
    p.setOpacity(1.0);
}

blit::Coverage Renderer::maskCoverage(const QPainterPath& path, QPoint corner)
{
    // The shape, measured from its bounds' corner in 1/256 pixels.
    const QRectF bounds = path.boundingRect();
    std::uint64_t shape = render::mix(std::uint64_t(path.fillRule()), std::uint64_t(path.elementCount()));
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        shape = render::mix(shape, std::uint64_t(e.type));
        shape = render::mix(shape, std::uint64_t(std::llround((e.x - bounds.left()) * 256)));
        shape = render::mix(shape, std::uint64_t(std::llround((e.y - bounds.top()) * 256)));
    }
    RenderCaches::FilteredLayer& kept = caches_.mask(shape);
    if (kept.image.isNull()) {
        // A pixel of room on each side for the antialiased edge.
        const QSize size(int(std::ceil(bounds.width())) + 3, int(std::ceil(bounds.height())) + 3);
        kept.image = QImage(size, QImage::Format_Alpha8);
        kept.image.fill(0);
        QPainter mp(&kept.image);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.setPen(Qt::NoPen);
        mp.setBrush(Qt::black);
        mp.drawPath(path.translated(QPointF(1, 1) - QPointF(corner)));
    }
    return {&kept.image, corner - QPoint(1, 1)};
}

void Renderer::drawContent(State& s, DisplayObject& obj, const QTransform& world, const ColorTransform& ct)
{
    switch (obj.kind()) {
    case DisplayObject::Kind::Shape: {
        drawDrawing(s, static_cast<Shape&>(obj).graphics(), world, ct);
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
        drawDrawing(s, sprite->graphics(), world, ct);
    // A handler cannot run during drawing, so the list is stable here.
    for (const auto& child : static_cast<Container&>(obj).children())
        draw(s, *child, world, ct);
}

void Renderer::drawDrawing(State& s, const Graphics& g, const QTransform& world, const ColorTransform& ct)
{
    // Drawings are kept as pixels by what they show: every one alike (the dots of a sparkle,
    // a looping animation's frames) shares one copy.
    if (g.empty() || !showsAnything(g))
        return;
    const std::uint64_t content = g.contentHash();
    // A drawing of a single fill or a single line that fades is kept unfaded and faded as it
    // is copied: the same pixels, a fade keeps them, and the painter fills an opaque colour far
    // faster.
    ColorTransform kept = ct;
    double opacity = 1.0;
    const auto& only = g.elements().front();
    if (g.elements().size() == 1 && (!only.stroke.present() || only.fill.kind == Graphics::Fill::Kind::None) &&
        ct.alphaOffset == 0 && ct.alphaMultiplier > 0 && ct.alphaMultiplier < 1) {
        opacity = ct.alphaMultiplier;
        kept.alphaMultiplier = 1;
    }
    auto cacheOf = [&]() -> RasterCache& {
        const QTransform linear(world.m11(), world.m12(), world.m21(), world.m22(), 0, 0);
        return caches_.piece(render::mix(render::mix(content, linear), kept));
    };
    if (!drawCached(s, g.bounds(), cacheOf, content, world, kept,
                    [&](State& cs, const QTransform& w) { drawGraphics(cs, g, w, kept); }, opacity))
        drawGraphics(s, g, world, ct);
}

void Renderer::drawGraphics(State& s, const Graphics& g, const QTransform& world, const ColorTransform& ct)
{
    const QRectF r = world.mapRect(g.bounds());
    if (!r.intersects(s.clip) || !r.intersects(s.area))
        return;
    // A kept piece of plain fills (a number, a dot): filled straight into its pixels.
    const auto plainFill = [](const Graphics::Element& e) {
        return !e.stroke.present() && (e.fill.kind == Graphics::Fill::Kind::Solid || e.fill.kind == Graphics::Fill::Kind::None);
    };
    if (s.piece && std::all_of(g.elements().begin(), g.elements().end(), plainFill)) {
        for (const Graphics::Element& e : g.elements()) {
            if (e.fill.kind == Graphics::Fill::Kind::Solid)
                blit::fillPath(*s.piece, e.path, world, qPremultiply(colourOf(e.fill.color, ct).rgba()));
        }
        return;
    }
    QPainter& p = painterOf(s);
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

    // A picture shown upright and mostly visible: resample it once for this device size and
    // copy it at whole pixels on later frames.
    const bool upright = m.type() <= QTransform::TxScale && m.m11() > 0 && m.m22() > 0;
    const QSize scaledSize(int(std::lround(target.width())), int(std::lround(target.height())));
    if (upright && img == source && visible.width() * visible.height() >= 0.5 * target.width() * target.height() &&
        qint64(scaledSize.width()) * scaledSize.height() <= 16'000'000) {
        const QImage& scaled = caches_.resampled(*img, scaledSize, bmp.smoothing());
        const QPoint at(int(std::lround(target.left())), int(std::lround(target.top())));
        const QRect part = (visible & s.area).toAlignedRect().translated(-at) & scaled.rect();
        if (!part.isEmpty())
            copy(s, at + part.topLeft(), scaled, part, opacity);
        return;
    }
    // Upright but mostly hidden (the scene magnified under the lens): copied from the tiles of
    // it that show, made as they come into view, at whole pixels like a resampled picture.
    if (upright && img == source && bmp.smoothing() && blit::supports(*img)) {
        const QPoint at(int(std::lround(target.left())), int(std::lround(target.top())));
        const QRect shown = (visible & s.area).toAlignedRect().translated(-at);
        constexpr int kTile = RenderCaches::kTile;
        const auto tileOf = [](int v) { return v >= 0 ? v / kTile : -((-v + kTile - 1) / kTile); };
        for (int ty = tileOf(shown.top()); ty <= tileOf(shown.bottom()); ++ty) {
            for (int tx = tileOf(shown.left()); tx <= tileOf(shown.right()); ++tx) {
                const QRect part = shown.translated(-tx * kTile, -ty * kTile) & QRect(0, 0, kTile, kTile);
                if (part.isEmpty())
                    continue;
                const QImage& tile = caches_.scaledTile(*img, m.m11(), m.m22(), QPoint(tx, ty));
                copy(s, at + QPoint(tx * kTile, ty * kTile) + part.topLeft(), tile, part, opacity);
            }
        }
        return;
    }
    // Only the part of the picture that the clip uncovers, plus a pixel for the filter.
    bool ok = false;
    const QTransform inv = m.inverted(&ok);
    if (!ok)
        return;
    const QRect part = inv.mapRect(visible & s.area).toAlignedRect().adjusted(-2, -2, 2, 2) & img->rect();
    if (part.isEmpty())
        return;
    QPainter& p = painterOf(s);
    p.setOpacity(opacity);
    p.setRenderHint(QPainter::SmoothPixmapTransform, bmp.smoothing());
    p.setTransform(m * s.base);
    p.drawImage(part.topLeft(), *img, part);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setOpacity(1.0);
}

template <class CacheOf, class Paint>
bool Renderer::drawCached(State& s, const QRectF& local, CacheOf cacheOf, unsigned long long revision,
                          const QTransform& world, const ColorTransform& ct, Paint paint, double opacity)
{
    if (local.isEmpty())
        return true;
    const QTransform linear(world.m11(), world.m12(), world.m21(), world.m22(), 0, 0);
    const QRectF area = linear.mapRect(local).adjusted(-2, -2, 2, 2);
    if (area.width() * area.height() > RasterCache::kMaxPixels)
        return false;
    RasterCache& cache = cacheOf();
    const std::array<double, 12> key{world.m11(),        world.m12(),          world.m21(),         world.m22(),
                                     ct.redMultiplier,   ct.greenMultiplier,   ct.blueMultiplier,   ct.alphaMultiplier,
                                     ct.redOffset,       ct.greenOffset,       ct.blueOffset,       ct.alphaOffset};
    if (cache.image.isNull() || cache.revision != revision || cache.key != key) {
        const QRect r = area.toAlignedRect();
        cache.image = QImage(r.size(), QImage::Format_ARGB32_Premultiplied);
        cache.image.fill(Qt::transparent);
        QPainter ip(&cache.image);
        ip.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        State cs{&ip, QTransform(), QRectF(cache.image.rect()), QTransform(), QRectF(cache.image.rect()), false};
        cs.piece = &cache.image;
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
    copy(s, pos, cache.image, cache.image.rect(), opacity);
    return true;
}

void Renderer::drawText(State& s, const TextField& text, const QTransform& world, const ColorTransform& ct)
{
    // Only the ink is kept as pixels: fewer pixels to copy each frame than the box.
    if (!text.glyphRuns().empty() &&
        !drawCached(s, text.inkBounds(), [&]() -> RasterCache& { return text.rasterCache(); }, text.revision(), world, ct,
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
    QPainter& p = painterOf(s);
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
    QPainter& p = painterOf(s);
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

    // Filtering is costly and objects seldom change: a filtered layer is kept by what it
    // shows, for every object that looks alike, wherever it moves.
    const QTransform linear(world.m11(), world.m12(), world.m21(), world.m22(), 0, 0);
    const std::uint64_t key = caches_.layerKey(obj, linear, parentCt, area.topLeft() - at, area.size());
    RenderCaches::FilteredLayer& kept = caches_.layer(key);
    if (kept.image.isNull()) {
        QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            QPainter lp(&layer);
            lp.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
            const QTransform offset = QTransform::fromTranslate(-area.left(), -area.top());
            // A layer is kept for wherever the object goes: all of it is drawn.
            State ls{&lp, s.stageToDevice * snap * offset, QRectF(layer.rect()), QTransform(), QRectF(layer.rect()), false};
            draw(ls, obj, parentWorld * snap * offset, parentCt, true);
        }
        for (const Filter& f : obj.filters())
            LayerFilters::apply(layer, f, scale);
        kept.ink = blit::inkRuns(layer);
        kept.image = std::move(layer);
    }
    copy(s, area.topLeft(), kept.image, kept.image.rect(), 1.0, &kept.ink);
}

}  // namespace rt
