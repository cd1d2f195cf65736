/*
 * Walks a painter path element by element and replays it on a drawing as moves, lines and
 * quadratic curves. append() keeps track of the pen, because a cubic element does not carry its
 * own start, and cubicAsQuads() halves a cubic until one quadratic will do.
 */
#include "ShapePath.h"

#include <Graphics.h>

#include <QLineF>

namespace zorvik {

namespace {

QPointF lerp(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

void cubicAsQuads(rt::Graphics& g, QPointF p0, QPointF c1, QPointF c2, QPointF p3, int depth)
{
    // A cubic raised from a quadratic has both estimates of the quadratic control equal.
    const QPointF q1 = (3 * c1 - p0) / 2;
    const QPointF q2 = (3 * c2 - p3) / 2;
    // Controls (2, 2) and (4, 2) between (0, 0) and (6, 0) both estimate (3, 3), so one curve is
    // enough. Depth 4 ends the halving, which caps a cubic at 16 curves.
    if (depth >= 4 || QLineF(q1, q2).length() < 0.05) {
        const QPointF q = (q1 + q2) / 2;
        g.curveTo(q.x(), q.y(), p3.x(), p3.y());
        return;
    }
    // Split in halves (de Casteljau) and try again.
    const QPointF a = lerp(p0, c1, 0.5), b = lerp(c1, c2, 0.5), c = lerp(c2, p3, 0.5);
    const QPointF ab = lerp(a, b, 0.5), bc = lerp(b, c, 0.5);
    const QPointF mid = lerp(ab, bc, 0.5);
    cubicAsQuads(g, p0, a, ab, mid, depth + 1);
    cubicAsQuads(g, mid, bc, c, p3, depth + 1);
}

} // namespace

void ShapePath::append(rt::Graphics& g, const QPainterPath& path)
{
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            g.moveTo(e.x, e.y);
            last = e;
            break;
        case QPainterPath::LineToElement:
            g.lineTo(e.x, e.y);
            last = e;
            break;
        case QPainterPath::CurveToElement: {
            // A cubic takes three elements: this one is the first control, the next two are the
            // second control and the end. Skipping both keeps the data case below from seeing
            // them.
            const QPointF c1 = e, c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            cubicAsQuads(g, last, c1, c2, end, 0);
            last = end;
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
}

} // namespace zorvik
