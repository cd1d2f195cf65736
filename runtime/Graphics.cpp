/*
 * Collects drawing calls into elements, each a path with one fill and one stroke. Drawing adds to
 * the pending path in current_, and flush turns that into an element before a style changes or
 * when elements() is read. Bounds, hit tests, the fill area and the content hash are all worked
 * out from those elements. revision_ counts changes to them so that the hash is recomputed only
 * when needed, and touched tells the owning display object, if there is one, that it must be
 * repainted.
 */
#include "Graphics.h"

#include "DisplayObject.h"
#include "RenderHash.h"

#include <QPainterPathStroker>
#include <cmath>

namespace rt {

namespace {
QColor withAlpha(QRgb rgb, double alpha)
{
    QColor c = QColor::fromRgb(rgb);
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}
}  // namespace

void Graphics::touched()
{
    if (owner_)
        owner_->markChanged();
}

void Graphics::clear()
{
    touched();
    elements_.clear();
    ++revision_;
    // The fill and line style go back to their defaults too, so a style set before a clear does
    // not carry over.
    current_ = Element{};
    open_ = false;
    bounds_.reset();
}

void Graphics::flush()
{
    // A path with neither fill nor stroke is dropped. The styles in current_ outlive the flush, so
    // changing the line style in mid-fill gives two elements that share the fill.
    if (open_ && !current_.path.isEmpty() && (current_.fill.kind != Fill::Kind::None || current_.stroke.present())) {
        current_.path.setFillRule(Qt::OddEvenFill);
        elements_.push_back(current_);
        bounds_.reset();
        ++revision_;
    }
    current_.path = QPainterPath();
    current_.strokeOutline.reset();
    open_ = false;
}

void Graphics::ensureStarted()
{
    touched();
    open_ = true;
}

void Graphics::beginFill(QRgb rgb, double alpha)
{
    touched();
    flush();
    current_.fill = Fill{Fill::Kind::Solid, withAlpha(rgb, alpha), {}, {}};
}

void Graphics::beginGradientFill(GradientType type, const std::vector<QRgb>& colors, const std::vector<double>& alphas,
                                 const std::vector<double>& ratios, const QTransform& matrix)
{
    touched();
    flush();
    Fill f;
    f.kind = type == GradientType::Linear ? Fill::Kind::LinearGradient : Fill::Kind::RadialGradient;
    for (size_t i = 0; i < colors.size(); ++i) {
        const double a = i < alphas.size() ? alphas[i] : 1.0;
        // Missing ratios are spread evenly over 0..255: the second of three colours gets 127.5 and
        // so stops at 0.5. The max keeps a single colour from dividing by zero.
        const double r = i < ratios.size() ? ratios[i] : 255.0 * double(i) / double(std::max<size_t>(1, colors.size() - 1));
        f.stops.emplace_back(std::clamp(r / 255.0, 0.0, 1.0), withAlpha(colors[i], a));
    }
    f.matrix = matrix;
    current_.fill = f;
}

void Graphics::lineStyle(double thickness, QRgb rgb, double alpha)
{
    touched();
    flush();
    current_.stroke = Stroke{std::isnan(thickness) ? -1.0 : thickness, withAlpha(rgb, alpha)};
}

void Graphics::endFill()
{
    touched();
    flush();
    current_.fill = Fill{};
}

void Graphics::moveTo(double x, double y)
{
    ensureStarted();
    current_.path.moveTo(x, y);
}

void Graphics::lineTo(double x, double y)
{
    ensureStarted();
    current_.path.lineTo(x, y);
}

void Graphics::curveTo(double cx, double cy, double ax, double ay)
{
    ensureStarted();
    current_.path.quadTo(cx, cy, ax, ay);
}

void Graphics::drawRect(double x, double y, double w, double h)
{
    ensureStarted();
    current_.path.addRect(x, y, w, h);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh)
{
    ensureStarted();
    if (eh <= 0)
        eh = ew;
    // ew and eh are full corner diameters while Qt takes radii, so 10 becomes 5.
    current_.path.addRoundedRect(x, y, w, h, ew / 2, eh / 2);
}

void Graphics::drawCircle(double x, double y, double r)
{
    ensureStarted();
    current_.path.addEllipse(QPointF(x, y), r, r);
}

void Graphics::drawEllipse(double x, double y, double w, double h)
{
    ensureStarted();
    current_.path.addEllipse(x, y, w, h);
}

QTransform Graphics::gradientBox(double w, double h, double rotation, double tx, double ty)
{
    // The unit gradient spans −819.2..819.2 in both directions; scale it onto
    // the box, turn it about the box centre, then move it into place.
    const double sx = w / 1638.4, sy = h / 1638.4;
    const double c = std::cos(rotation), s = std::sin(rotation);
    // For w = 200 with no rotation and tx = 0, −819.2 scales to −100 and the shift by w / 2 brings
    // it to 0, the box's left edge; 819.2 ends at 200.
    return QTransform(c * sx, s * sx, -s * sy, c * sy, tx + w / 2, ty + h / 2);
}

const std::vector<Graphics::Element>& Graphics::elements() const
{
    if (open_)
        const_cast<Graphics*>(this)->flush();  // the style stays for further drawing
    return elements_;
}

std::uint64_t Graphics::contentHash() const
{
    using render::mix;
    // Read before the revisions are compared, because it may flush a pending path and so raise
    // revision_.
    const auto& all = elements();
    if (hashedRevision_ == revision_)
        return hash_;
    std::uint64_t h = mix(0, std::uint64_t(all.size()));
    for (const Element& e : all) {
        h = mix(mix(h, std::uint64_t(e.fill.kind)), std::uint64_t(e.fill.color.rgba64()));
        for (const auto& [pos, colour] : e.fill.stops)
            h = mix(mix(h, pos), std::uint64_t(colour.rgba64()));
        h = mix(h, e.fill.matrix);
        h = mix(mix(h, e.stroke.thickness), std::uint64_t(e.stroke.color.rgba64()));
        h = mix(h, std::uint64_t(e.path.fillRule()));
        for (int i = 0; i < e.path.elementCount(); ++i) {
            const QPainterPath::Element el = e.path.elementAt(i);
            h = mix(mix(mix(h, std::uint64_t(el.type)), el.x), el.y);
        }
    }
    hash_ = h;
    hashedRevision_ = revision_;
    return h;
}

QRectF Graphics::bounds() const
{
    if (!bounds_) {
        QRectF r;
        for (const Element& e : elements()) {
            QRectF b = e.path.boundingRect();
            if (e.stroke.present()) {
                // A thin line counts as at least one unit wide, as in hitTest; this also gives a
                // flat horizontal line a height, without which contains would reject all its
                // points.
                const double half = std::max(0.5, e.stroke.thickness / 2);
                b.adjust(-half, -half, half, half);
            }
            r = r.isNull() ? b : r.united(b);
        }
        bounds_ = r;
    }
    return *bounds_;
}

bool Graphics::hitTest(const QPointF& p) const
{
    if (!bounds().contains(p))
        return false;
    for (const Element& e : elements()) {
        if (e.fill.kind != Fill::Kind::None && e.path.contains(p))
            return true;
        if (e.stroke.present()) {
            if (!e.strokeOutline) {
                QPainterPathStroker stroker;
                stroker.setWidth(std::max(1.0, e.stroke.thickness));
                stroker.setCapStyle(Qt::RoundCap);
                stroker.setJoinStyle(Qt::RoundJoin);
                QPainterPath outline = stroker.createStroke(e.path);
                // Winding fill keeps the outline solid where the stroke crosses itself; even-odd
                // would leave holes there.
                outline.setFillRule(Qt::WindingFill);
                e.strokeOutline = outline;
            }
            if (e.strokeOutline->contains(p))
                return true;
        }
    }
    return false;
}

QPainterPath Graphics::fillArea() const
{
    const auto& all = elements();
    if (all.size() == 1 && all[0].fill.kind != Fill::Kind::None)
        return all[0].path;  // keeps its even-odd holes
    QPainterPath area;
    // With several elements, overlaps drawn in the same direction stay filled under winding, where
    // even-odd would cancel them. Strokes add nothing to the area.
    area.setFillRule(Qt::WindingFill);
    for (const Element& e : all) {
        if (e.fill.kind != Fill::Kind::None)
            area.addPath(e.path);
    }
    return area;
}

}  // namespace rt
