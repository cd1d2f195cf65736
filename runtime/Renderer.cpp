#include "Renderer.h"

#include "Bitmap.h"
#include "Container.h"
#include "LayerFilters.h"
#include "Shape.h"
#include "Sprite.h"
#include "RasterCache.h"
#include "Stage.h"
#include "TextField.h"

#include <QPainter>
#include <cmath>

namespace rt {

namespace {

// The filled area of a mask in device space.
void collectMaskPath(const DisplayObject& obj, const QTransform& world, QPainterPath& out)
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
    for (const auto& child : static_cast<const Container&>(obj).children())
        collectMaskPath(*child, child->matrix() * world, out);
}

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
    // Everything below works in device pixels; `base` turns them back into the
    // painter's logical coordinates on a high-density screen.
    const double ratio = pixelRatio > 0 ? pixelRatio : 1.0;
    const QSize deviceSize(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)));
    const QTransform base = QTransform::fromScale(1.0 / ratio, 1.0 / ratio);
    const QRectF deviceRect(QPointF(0, 0), QSizeF(deviceSize));
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.setTransform(base);
    painter.setClipping(false);
    painter.fillRect(deviceRect, stage.backgroundColor());

    const QTransform view = stage.viewTransform(QSizeF(deviceSize));
    // Nothing of the movie shows in the bands around the stage.
    const QRectF stageRect = view.mapRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight())) & deviceRect;
    painter.setClipRect(stageRect);
    State s{&painter, view, stageRect, base};
    for (const auto& child : stage.children())
        draw(s, *child, view, ColorTransform());
    painter.restore();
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
        if (!world.mapRect(obj.localBounds()).intersects(s.clip))
            return;
    }

    QPainter& p = *s.painter;
    const QRectF savedClip = s.clip;
    bool clipped = false;
    if (DisplayObject* mask = obj.mask()) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        collectMaskPath(*mask, mask->globalMatrix() * s.stageToDevice, path);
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
    if (!world.mapRect(g.bounds()).intersects(s.clip))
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
        const QRect part = visible.toAlignedRect().translated(-at) & scaled.rect();
        p.drawImage(at + part.topLeft(), scaled, part);
    } else {
        // Only the part of the picture that the clip uncovers, plus a pixel for the filter.
        bool ok = false;
        const QTransform inv = m.inverted(&ok);
        if (!ok)
            return;
        const QRect part = inv.mapRect(visible).toAlignedRect().adjusted(-2, -2, 2, 2) & img->rect();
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
        State cs{&ip, QTransform(), QRectF(cache.image.rect()), QTransform()};
        paint(cs, linear * QTransform::fromTranslate(-r.left(), -r.top()));
        cache.offset = r.topLeft();
        cache.key = key;
        cache.revision = revision;
    }
    // Whole device pixels: the picture was drawn for a whole-pixel origin.
    const QPointF at = QPointF(world.dx(), world.dy()) + cache.offset;
    const QPoint pos(int(std::lround(at.x())), int(std::lround(at.y())));
    if (!QRectF(pos, QSizeF(cache.image.size())).intersects(s.clip))
        return true;
    QPainter& p = *s.painter;
    p.setTransform(s.base);
    p.drawImage(pos, cache.image);
    return true;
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
    // Room for the filters to spread beyond the object.
    const double scale = deviceScaleOf(world);
    double margin = 0;
    for (const Filter& f : obj.filters())
        margin += (std::max(f.blurX, f.blurY) + f.distance) * scale + 2;
    const QRectF bounds = world.mapRect(obj.localBounds()).adjusted(-margin, -margin, margin, margin);
    const QRect area = (bounds & s.clip.adjusted(-margin, -margin, margin, margin)).toAlignedRect();
    if (area.isEmpty())
        return;

    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        const QTransform offset = QTransform::fromTranslate(-area.left(), -area.top());
        State ls{&lp, s.stageToDevice * offset, QRectF(layer.rect()), QTransform()};
        draw(ls, obj, parentWorld * offset, parentCt, true);
    }
    for (const Filter& f : obj.filters())
        LayerFilters::apply(layer, f, scale);
    QPainter& p = *s.painter;
    p.setTransform(s.base);
    p.drawImage(area.topLeft(), layer);
}

}  // namespace rt
