#include "PathFill.h"

#include "PixelBlit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rt::blit {

namespace {

// Curves are cut into lines that stray at most this far (in pixels) from them.
constexpr double kTolerance = 0.05;
constexpr int kMostLinesPerCurve = 256;
// A whole pixel's area.
constexpr std::int32_t kOne = 1 << 16;

inline std::int32_t fixed(double area) { return std::int32_t(area < 0 ? area - 0.5 : area + 0.5); }

// Windings (1/65536 of a pixel) as coverage, 0–255: clamped to one (the winding rule) or, by
// the even-odd rule, folded into 0..1 (1.3 and 2.7 both cover 0.7 of a pixel). The two
// arrays never overlap, so that the compiler may take them several pixels at a time.
void fold(const std::int32_t* __restrict winding, std::uint8_t* __restrict alpha, int n, bool evenOdd)
{
    if (evenOdd) {
        for (int x = 0; x < n; ++x) {
            const std::int32_t v = std::abs(winding[x]) & (2 * kOne - 1);
            const std::int32_t c = std::min(v, 2 * kOne - v);
            alpha[x] = std::uint8_t((c * 255 + kOne / 2) >> 16);
        }
    } else {
        for (int x = 0; x < n; ++x) {
            const std::int32_t c = std::min(std::abs(winding[x]), kOne);
            alpha[x] = std::uint8_t((c * 255 + kOne / 2) >> 16);
        }
    }
}

// Each line of the outline leaves, in every row it crosses, the signed area it sweeps to its
// right (in 1/65536 of a pixel): summing a row from the left then gives each pixel its share
// of the outline's winding.
class Cells {
public:
    Cells(int width, int height)
        : w_(width), h_(height), cells_(std::size_t(width + 2) * std::size_t(height), 0), alpha_(std::size_t(width), 0)
    {
    }

    // A line in target pixels. What lies left of the target still winds every pixel to its
    // right, so it counts along the left edge; what lies right of it covers nothing here.
    void line(QPointF p, QPointF q)
    {
        if (p.y() == q.y())
            return;
        double ts[4] = {0, 0, 0, 0};
        int n = 1;
        for (const double edge : {0.0, double(w_)}) {
            if ((p.x() < edge) != (q.x() < edge))
                ts[n++] = (edge - p.x()) / (q.x() - p.x());
        }
        if (n == 3 && ts[2] < ts[1])
            std::swap(ts[1], ts[2]);
        ts[n++] = 1;
        for (int i = 0; i + 1 < n; ++i) {
            const QPointF a = p + (q - p) * ts[i];
            const QPointF b = i + 2 == n ? q : p + (q - p) * ts[i + 1];
            const double mid = 0.5 * (a.x() + b.x());
            if (mid >= w_)
                continue;
            const double xa = mid <= 0 ? 0 : std::clamp(a.x(), 0.0, double(w_));
            const double xb = mid <= 0 ? 0 : std::clamp(b.x(), 0.0, double(w_));
            lineInside(xa, a.y(), xb, b.y());
        }
    }

    // The rows summed up: each row's coverage (0–255 a pixel, by the fill rule) handed to
    // `row` in turn.
    template <class Row>
    void sweep(bool evenOdd, Row row)
    {
        for (int y = 0; y < h_; ++y) {
            std::int32_t* cells = cells_.data() + std::size_t(y) * std::size_t(w_ + 2);
            std::int32_t sum = 0;
            for (int x = 0; x < w_; ++x) {
                sum += cells[x];
                cells[x] = sum;
            }
            fold(cells, alpha_.data(), w_, evenOdd);
            row(y, alpha_.data());
        }
    }

private:
    // A line whose x lies within 0..width.
    void lineInside(double x0, double y0, double x1, double y1)
    {
        if (y0 == y1)
            return;
        double dir = 1;
        if (y0 > y1) {
            std::swap(x0, x1);
            std::swap(y0, y1);
            dir = -1;
        }
        if (y1 <= 0 || y0 >= h_)
            return;
        const double dxdy = (x1 - x0) / (y1 - y0);
        double x = x0;
        if (y0 < 0) {
            x -= y0 * dxdy;
            y0 = 0;
        }
        const int last = std::min(h_, int(std::ceil(y1)));
        for (int y = int(y0); y < last; ++y) {
            std::int32_t* row = cells_.data() + std::size_t(y) * std::size_t(w_ + 2);
            const double dy = std::min(double(y + 1), y1) - std::max(double(y), y0);
            const double next = x + dxdy * dy;
            const double d = dy * dir * kOne;
            const double left = std::clamp(std::min(x, next), 0.0, double(w_));
            const double right = std::clamp(std::max(x, next), 0.0, double(w_));
            const double leftFloor = std::floor(left);
            const int l = int(leftFloor);
            const double rightCeil = std::ceil(right);
            const int r = int(rightCeil);
            if (r <= l + 1) {
                // Within one column: the part of the pixel right of the line's middle.
                const double middle = 0.5 * (left + right) - leftFloor;
                row[l] += fixed(d - d * middle);
                row[l + 1] += fixed(d * middle);
            } else {
                // Across columns: a triangle in the first, even steps between, the rest in the last.
                const double s = 1.0 / (right - left);
                const double leftPart = left - leftFloor;
                const double a0 = 0.5 * s * (1 - leftPart) * (1 - leftPart);
                const double rightPart = right - rightCeil + 1;
                const double am = 0.5 * s * rightPart * rightPart;
                row[l] += fixed(d * a0);
                if (r == l + 2) {
                    row[l + 1] += fixed(d * (1 - a0 - am));
                } else {
                    const double a1 = s * (1.5 - leftPart);
                    row[l + 1] += fixed(d * (a1 - a0));
                    for (int i = l + 2; i < r - 1; ++i)
                        row[i] += fixed(d * s);
                    const double a2 = a1 + (r - l - 3) * s;
                    row[r - 1] += fixed(d * (1 - a2 - am));
                }
                row[r] += fixed(d * am);
            }
            x = next;
        }
    }

    int w_, h_;
    std::vector<std::int32_t> cells_;
    std::vector<std::uint8_t> alpha_;
};

// The outline as lines, each subpath closed.
void addOutline(Cells& cells, const QPainterPath& path, const QTransform& m)
{
    QPointF start, last;
    bool open = false;
    auto close = [&] {
        if (open && last != start)
            cells.line(last, start);
        open = false;
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p = m.map(QPointF(e.x, e.y));
        switch (e.type) {
        case QPainterPath::MoveToElement:
            close();
            start = last = p;
            open = true;
            break;
        case QPainterPath::LineToElement:
            cells.line(last, p);
            last = p;
            open = true;
            break;
        case QPainterPath::CurveToElement: {
            if (i + 2 >= path.elementCount())
                return;
            const QPointF c1 = p;
            const QPointF c2 = m.map(QPointF(path.elementAt(i + 1).x, path.elementAt(i + 1).y));
            const QPointF end = m.map(QPointF(path.elementAt(i + 2).x, path.elementAt(i + 2).y));
            i += 2;
            // A cubic cut into n even steps strays from its polyline by at most
            // 3/4 × (largest second difference of its points) / n².
            const QPointF d1 = last - 2 * c1 + c2, d2 = c1 - 2 * c2 + end;
            const double dd = std::max(std::hypot(d1.x(), d1.y()), std::hypot(d2.x(), d2.y()));
            const int n = std::clamp(int(std::ceil(std::sqrt(0.75 * dd / kTolerance))), 1, kMostLinesPerCurve);
            QPointF from = last;
            for (int k = 1; k <= n; ++k) {
                const double t = double(k) / n, u = 1 - t;
                const QPointF to = k == n ? end
                                          : u * u * u * last + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * end;
                cells.line(from, to);
                from = to;
            }
            last = end;
            open = true;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    close();
}

}  // namespace

void fillPath(QImage& target, const QPainterPath& path, const QTransform& toTarget, QRgb colour)
{
    if (target.isNull() || qAlpha(colour) == 0 || path.elementCount() == 0)
        return;
    const QRectF bounds = toTarget.mapRect(path.controlPointRect()) & QRectF(target.rect());
    if (bounds.isEmpty())
        return;
    // Only the pixels the outline can reach: what lies left of them is outside the target.
    const QRect reach = bounds.toAlignedRect() & target.rect();
    Cells cells(reach.width(), reach.height());
    addOutline(cells, path, toTarget * QTransform::fromTranslate(-reach.left(), -reach.top()));
    // The colour laid through each row's coverage, as a picture is through a mask.
    const std::vector<std::uint32_t> colours(std::size_t(reach.width()), colour);
    uchar* const bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    cells.sweep(path.fillRule() == Qt::OddEvenFill, [&](int y, const std::uint8_t* alpha) {
        auto* row = reinterpret_cast<std::uint32_t*>(bits + (reach.top() + y) * stride) + reach.left();
        blendRow(row, colours.data(), alpha, reach.width(), 255);
    });
}

}  // namespace rt::blit
