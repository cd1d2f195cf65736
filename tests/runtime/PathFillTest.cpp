#include "PathFill.h"
#include "HeadlessPlayer.h"

#include <QFont>
#include <QPainter>
#include <QtMath>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

using namespace rt;

namespace {

QPainterPath star(Qt::FillRule rule)
{
    QPainterPath p;
    for (int k = 0; k < 5; ++k) {
        const double a = qDegreesToRadians(-90.0 + 144.0 * k);
        const QPointF at(30 * std::cos(a), 30 * std::sin(a));
        k == 0 ? p.moveTo(at) : p.lineTo(at);
    }
    p.closeSubpath();
    p.setFillRule(rule);
    return p;
}

QPainterPath digits()
{
    rt::ensureGuiApplication();
    QFont font;
    font.setPixelSize(22);
    font.setBold(true);
    QPainterPath p;
    p.addText(0, 0, font, QStringLiteral("18"));
    p.setFillRule(Qt::OddEvenFill);
    return p.translated(-p.boundingRect().center());
}

// A ring: two circles, the inner one a hole by either rule (it runs the other way).
QPainterPath ring()
{
    QPainterPath p;
    p.addEllipse(QPointF(0, 0), 20, 20);
    QPainterPath inner;
    inner.addEllipse(QPointF(0, 0), 11, 11);
    p.addPath(inner.toReversed());
    p.setFillRule(Qt::WindingFill);
    return p;
}

// A triangle left open: filling closes it.
QPainterPath openTriangle()
{
    QPainterPath p;
    p.moveTo(-20, 15);
    p.lineTo(0, -18);
    p.lineTo(22, 12);
    return p;
}

struct FillComparison {
    int largest = 0;  // largest difference of coverage, any pixel (0–255)
    double mean = 0;  // mean difference over the target
};

// Coverage of the outline filled by the painter with antialiasing, and by us.
FillComparison compare(const QPainterPath& path, const QTransform& m, QSize size)
{
    QImage theirs(size, QImage::Format_ARGB32_Premultiplied), ours(size, QImage::Format_ARGB32_Premultiplied);
    theirs.fill(Qt::transparent);
    ours.fill(Qt::transparent);
    {
        QPainter p(&theirs);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(m);
        p.fillPath(path, Qt::black);
    }
    blit::fillPath(ours, path, m, qRgb(0, 0, 0));
    FillComparison c;
    long sum = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int d = std::abs(qAlpha(ours.pixel(x, y)) - qAlpha(theirs.pixel(x, y)));
            c.largest = std::max(c.largest, d);
            sum += d;
        }
    c.mean = double(sum) / double(size.width() * size.height());
    return c;
}

struct Outline {
    std::string name;
    std::function<QPainterPath()> path;
    QTransform transform;
};

}  // namespace

// Every pixel takes the share of its area the outline covers, by the outline's fill rule, as
// the painter's antialiasing has it: holes, open outlines, turned and scaled outlines and
// outlines cut off by every edge of the target.
TEST(PathFill, CoversEachPixelAsThePainterDoes)
{
    const QSize size(90, 70);
    const Outline cases[] = {
        {"digits, turned and magnified", digits, QTransform().translate(45, 35).rotate(30).scale(2.6, 2.6)},
        {"digits, small", digits, QTransform().translate(45.3, 35.6).scale(0.7, 0.7)},
        {"even-odd star: a hole in the middle", [] { return star(Qt::OddEvenFill); },
         QTransform().translate(45, 35)},
        {"winding star: no hole", [] { return star(Qt::WindingFill); }, QTransform().translate(45, 35)},
        {"ring", ring, QTransform().translate(44.5, 35.25).scale(1.4, 1.1)},
        {"open triangle", openTriangle, QTransform().translate(40.2, 33.7)},
        {"beyond the left and top", ring, QTransform().translate(6, 4).scale(1.5, 1.5)},
        {"beyond the right and bottom", [] { return star(Qt::OddEvenFill); },
         QTransform().translate(84, 66).scale(1.3, 1.3)},
        {"larger than the target", ring, QTransform().translate(45, 35).scale(5, 5)},
        {"outside it", ring, QTransform().translate(-60, 35)},
    };
    for (const Outline& c : cases) {
        SCOPED_TRACE(c.name);
        const FillComparison r = compare(c.path(), c.transform, size);
        // Along curves each measures the area inside lines of its own cutting of them (the
        // painter's cut coarser); a pixel wrongly in or out, or a shift by half a pixel, differs
        // by several times this.
        EXPECT_LE(r.largest, 32);
        EXPECT_LT(r.mean, 0.3);
    }
}

// Filling twice is source-over: a translucent colour darkens what it lies on again.
TEST(PathFill, DrawsSourceOverWhatIsThere)
{
    QImage target(20, 20, QImage::Format_ARGB32_Premultiplied);
    target.fill(qRgb(0, 0, 200));
    QPainterPath square;
    square.addRect(2, 2, 16, 16);
    const QRgb half = qPremultiply(qRgba(255, 0, 0, 128));
    blit::fillPath(target, square, QTransform(), half);
    EXPECT_EQ(target.pixel(10, 10), qRgb(128, 0, 100));
    blit::fillPath(target, square, QTransform(), half);
    EXPECT_EQ(target.pixel(10, 10), qRgb(192, 0, 50));
    EXPECT_EQ(target.pixel(0, 0), qRgb(0, 0, 200));
}
