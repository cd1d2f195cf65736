#include "Bitmap.h"
#include "MovieClip.h"
#include "Shape.h"
#include "Sprite.h"
#include "TextField.h"
#include "PixelCompare.h"
#include "testing/HeadlessPlayer.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace rt;

TEST(ScaleMode, StageToDeviceTransforms)
{
    const QSizeF stage(650, 500);
    const struct {
        ScaleMode mode;
        QSizeF device;
        QRectF shown;  // where the stage lands on the device
    } cases[] = {
        // The game window's player area: one white pixel above and below under showAll.
        {ScaleMode::ShowAll, {1304, 1005}, {0, 1, 1304, 1003}},
        {ScaleMode::ExactFit, {1304, 1005}, {0, 0, 1304, 1005}},
        {ScaleMode::ShowAll, {1310, 1011}, {0, 1, 1310, 1008}},
        {ScaleMode::ShowAll, {1000, 500}, {175, 0, 650, 500}},
        {ScaleMode::ExactFit, {325, 1000}, {0, 0, 325, 1000}},
    };
    for (const auto& c : cases) {
        const QTransform t = Stage::viewTransform(c.mode, stage, c.device);
        const QRectF shown = t.mapRect(QRectF(QPointF(0, 0), stage));
        EXPECT_NEAR(shown.left(), c.shown.left(), 1e-9) << c.device.width() << "x" << c.device.height();
        EXPECT_NEAR(shown.top(), c.shown.top(), 1e-9);
        EXPECT_NEAR(shown.width(), c.shown.width(), 1e-9);
        EXPECT_NEAR(shown.height(), c.shown.height(), 1e-9);
    }
    const QTransform fit = Stage::viewTransform(ScaleMode::ExactFit, stage, {1304, 1005});
    EXPECT_NEAR(fit.m11(), 2.006, 5e-4);
    EXPECT_NEAR(fit.m22(), 2.010, 5e-4);
}

namespace {

QColor pixel(const QImage& img, QPointF devicePoint)
{
    return img.pixelColor(int(devicePoint.x()), int(devicePoint.y()));
}

void expectColour(const QColor& got, int r, int g, int b, int tolerance, const std::string& what)
{
    EXPECT_NEAR(got.red(), r, tolerance) << what;
    EXPECT_NEAR(got.green(), g, tolerance) << what;
    EXPECT_NEAR(got.blue(), b, tolerance) << what;
}

std::shared_ptr<Shape> rect(QRgb colour, QRectF r)
{
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(r.x(), r.y(), r.width(), r.height());
    return s;
}

MovieSettings exactFit()
{
    MovieSettings s;
    s.scaleMode = ScaleMode::ExactFit;
    return s;
}

}  // namespace

TEST(Render, ShowAllLeavesBandsInTheBackgroundColour)
{
    MovieSettings settings;
    settings.background = Qt::blue;
    HeadlessPlayer h(settings);
    h.stage().addChild(rect(0xff0000, {0, 0, 650, 500}));
    const QImage img = h.render({1304, 1005});
    expectColour(pixel(img, {600, 0}), 0, 0, 255, 0, "band above");
    expectColour(pixel(img, {600, 1}), 255, 0, 0, 0, "first stage row");
    expectColour(pixel(img, {600, 1003}), 255, 0, 0, 0, "last stage row");
    expectColour(pixel(img, {600, 1004}), 0, 0, 255, 0, "band below");
}

// The lens: a scene drawn plainly and again at scale 2 moved by −m, clipped by a
// disc of radius 31 centred on the pointer m = (100, 100). The picture is
// 1300 × 1000 shown at 650 × 500 and encodes its own stage position in its
// colour: red = x, green = y. Inside the disc the device shows scene point
// (d + m) / 2 for stage point d; outside, the plain copy shows d itself.
TEST(Render, MaskedMagnifiedCopyShowsTheSceneAtTwiceItsSizeInsideTheDiscOnly)
{
    QImage picture(1300, 1000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgb((x / 2) & 255, (y / 2) & 255, 0);
    }
    auto image = std::make_shared<const QImage>(picture);
    auto scene = [&] {
        auto s = std::make_shared<Sprite>();
        s->addChild(std::make_shared<Bitmap>(image, 2.0));
        return s;
    };

    for (QSize device : {QSize(650, 500), QSize(1300, 1000)}) {
        HeadlessPlayer h(exactFit());
        auto plain = scene();
        auto cont = std::make_shared<Sprite>();
        auto magnified = scene();
        magnified->setScaleX(2);
        magnified->setScaleY(2);
        magnified->setX(-100);
        magnified->setY(-100);
        cont->addChild(magnified);
        auto disc = std::make_shared<Shape>();
        disc->graphics().beginFill(0x000000);  // never drawn: it only masks
        disc->graphics().drawCircle(0, 0, 31);
        disc->setX(100);
        disc->setY(100);
        h.stage().addChild(plain);
        h.stage().addChild(cont);
        h.stage().addChild(disc);
        magnified->setMask(disc);

        const QImage img = h.render(device);
        const double k = device.width() / 650.0;
        const struct {
            const char* what;
            QPointF stagePoint;
            int red, green;
        } cases[] = {
            {"disc centre: the point under the pointer", {100, 100}, 100, 100},
            {"20 px right in the disc: 10 px of scene", {120, 100}, 110, 100},
            {"20 px up in the disc", {100, 80}, 100, 90},
            {"outside the disc: the plain copy", {140, 100}, 140, 100},
            {"below the disc: the plain copy", {100, 135}, 100, 135},
        };
        for (const auto& c : cases)
            expectColour(pixel(img, c.stagePoint * k), c.red, c.green, 0, 2,
                         std::string(c.what) + " at width " + std::to_string(device.width()));
    }
}

TEST(Render, ColourTransformsReachFillsPicturesAndText)
{
    QImage red(100, 100, QImage::Format_ARGB32_Premultiplied);
    red.fill(QColor(255, 0, 0));
    ColorTransform half;
    half.alphaMultiplier = 0.5;
    ColorTransform mixed;
    mixed.redMultiplier = 0.5;
    mixed.blueOffset = 100;
    const struct {
        const char* what;
        ColorTransform ct;
        bool visible;
        int r, g, b;
    } cases[] = {
        {"plain", ColorTransform(), true, 255, 0, 0},
        {"tint", ColorTransform::tint(0, 255, 0), true, 0, 255, 0},
        {"half alpha over white", half, true, 255, 128, 128},
        {"multiplier and offset", mixed, true, 128, 0, 100},
        {"hidden", ColorTransform(), false, 255, 255, 255},
    };
    for (bool picture : {false, true}) {
        for (const auto& c : cases) {
            HeadlessPlayer h(exactFit());
            std::shared_ptr<DisplayObject> obj;
            if (picture)
                obj = std::make_shared<Bitmap>(std::make_shared<const QImage>(red));
            else
                obj = rect(0xff0000, {0, 0, 100, 100});
            // Set on the parent: the transform reaches what is inside.
            auto holder = std::make_shared<Sprite>();
            holder->addChild(obj);
            holder->setColorTransform(c.ct);
            holder->setVisible(c.visible);
            h.stage().addChild(holder);
            expectColour(pixel(h.render({650, 500}), {50, 50}), c.r, c.g, c.b, 2,
                         std::string(c.what) + (picture ? " (picture)" : " (fill)"));
        }
    }

    // Text: a tinted black word shows in the tint.
    HeadlessPlayer h(exactFit());
    auto word = std::make_shared<TextField>();
    word->setText("MMMM");
    word->setFontSize(40);
    word->setBoxSize(200, 60);
    word->setColorTransform(ColorTransform::tint(0, 0, 255));
    h.stage().addChild(word);
    const QImage img = h.render({650, 500});
    int blue = 0, dark = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QColor c = img.pixelColor(x, y);
            blue += c.blue() > 200 && c.red() < 60;
            dark += c.blue() < 60 && c.red() < 60;
        }
    }
    EXPECT_GT(blue, 200);
    EXPECT_EQ(dark, 0);
}

TEST(Render, GlowSpreadsTheGlowColourAroundTheObject)
{
    HeadlessPlayer h(exactFit());
    auto square = rect(0x000000, {100, 100, 20, 20});
    h.stage().addChild(square);
    const QPointF beside(96, 110);
    expectColour(pixel(h.render({650, 500}), beside), 255, 255, 255, 0, "no filter");
    square->setFilters({Filter::glow(QColor(255, 0, 0), 10, 2)});
    const QColor glow = pixel(h.render({650, 500}), beside);
    EXPECT_GT(glow.red(), 200);
    EXPECT_LT(glow.green(), 200);
    expectColour(pixel(h.render({650, 500}), {110, 110}), 0, 0, 0, 2, "the square itself stays on top");
}

TEST(Render, TheBackgroundShowsWhereverNoOpaquePictureCoversIt)
{
    // An opaque picture over most of the stage, and things that let the background through:
    // the same picture half faded, and a picture with a transparent hole.
    MovieSettings settings = exactFit();
    settings.background = Qt::blue;
    HeadlessPlayer h(settings);
    auto red = std::make_shared<QImage>(600, 450, QImage::Format_RGB32);
    red->fill(Qt::red);
    auto cover = std::make_shared<Bitmap>(red);
    h.stage().addChild(cover);
    auto holed = std::make_shared<QImage>(40, 40, QImage::Format_ARGB32_Premultiplied);
    holed->fill(Qt::green);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            holed->setPixel(x, y, 0);
    auto window = std::make_shared<Bitmap>(holed);
    window->setX(605);
    h.stage().addChild(window);
    expectColour(pixel(h.render({650, 500}), {300, 200}), 255, 0, 0, 0, "under the opaque picture");
    expectColour(pixel(h.render({650, 500}), {625, 20}), 0, 0, 255, 0, "through the hole");
    expectColour(pixel(h.render({650, 500}), {300, 470}), 0, 0, 255, 0, "below the picture");
    cover->setAlpha(0.5);
    expectColour(pixel(h.render({650, 500}), {300, 200}), 128, 0, 127, 2, "through the faded picture");
}

TEST(Render, FilteredObjectsShareAKeptLayerOnlyWhenTheyLookAlike)
{
    // Two glowing triangles of the same box, drawn the same number of times, one pointing up
    // and one down, and a third like the first: each shows its own triangle.
    auto triangle = [](bool up, double x) {
        auto s = std::make_shared<Shape>();
        Graphics& g = s->graphics();
        g.beginFill(0x000000);
        g.moveTo(0, up ? 40 : 0);
        g.lineTo(20, up ? 0 : 40);
        g.lineTo(40, up ? 40 : 0);
        g.lineTo(0, up ? 40 : 0);
        s->setX(x);
        s->setY(30);
        s->setFilters({Filter::glow(QColor(255, 0, 0), 4, 2)});
        return s;
    };
    HeadlessPlayer h(exactFit());
    for (auto [up, x] : {std::pair{true, 20.0}, {false, 120.0}, {true, 220.0}})
        h.stage().addChild(triangle(up, x));
    const QImage img = h.render({650, 500});
    for (double x : {20.0, 120.0, 220.0}) {
        const bool up = x != 120;
        // Near the top middle: ink when the triangle points up; near the bottom middle when
        // it points down.
        expectColour(pixel(img, {x + 20, 30 + (up ? 3.0 : 37.0)}), 0, 0, 0, 30, "tip at " + std::to_string(x));
        const QColor empty = pixel(img, {x + 3, 30 + (up ? 3.0 : 37.0)});
        EXPECT_GT(empty.red(), 150) << "beside the tip at " << x;
    }
}

TEST(Render, KeptPixelsFollowChangesOfDrawingTextPositionAndTurn)
{
    HeadlessPlayer h(exactFit());
    auto square = rect(0xff0000, {0, 0, 40, 40});
    h.stage().addChild(square);
    expectColour(pixel(h.render({650, 500}), {20, 20}), 255, 0, 0, 0, "first drawing");

    square->graphics().clear();
    square->graphics().beginFill(0x00ff00);
    square->graphics().drawRect(0, 0, 40, 40);
    expectColour(pixel(h.render({650, 500}), {20, 20}), 0, 255, 0, 0, "redrawn");

    square->setX(100.4);
    QImage img = h.render({650, 500});
    expectColour(pixel(img, {20, 20}), 255, 255, 255, 0, "old place");
    expectColour(pixel(img, {120, 20}), 0, 255, 0, 0, "new place");

    // A quarter turn about its corner puts it left of its origin.
    square->setRotation(90);
    img = h.render({650, 500});
    expectColour(pixel(img, {120, 20}), 255, 255, 255, 0, "turned away");
    expectColour(pixel(img, {80, 20}), 0, 255, 0, 0, "turned");

    auto label = std::make_shared<TextField>();
    label->setText("I");
    label->setFontSize(60);
    label->setBoxSize(300, 80);
    label->setY(200);
    h.stage().addChild(label);
    auto darkIn = [&](int x0, int x1) {
        const QImage shot = h.render({650, 500});
        int dark = 0;
        for (int y = 200; y < 280; ++y)
            for (int x = x0; x < x1; ++x)
                dark += shot.pixelColor(x, y).lightness() < 80;
        return dark;
    };
    const int narrow = darkIn(0, 300);
    label->setText("WWWW");
    EXPECT_GT(darkIn(0, 300), 3 * narrow);
    EXPECT_GT(darkIn(100, 300), 0);  // the new text reaches where the old did not
}

TEST(Render, DenseScreensGetTheirOwnPixels)
{
    // A painter in logical coordinates over twice as many device pixels.
    HeadlessPlayer h(exactFit());
    // Its right edge falls on device pixel 101, half-way through logical pixel 50:
    // drawn at logical resolution that pixel would come out pink on both sides.
    h.stage().addChild(rect(0xff0000, {0, 0, 101 * 650.0 / 200, 500}));
    QImage dense(200, 200, QImage::Format_ARGB32_Premultiplied);
    dense.setDevicePixelRatio(2.0);
    {
        QPainter painter(&dense);
        h.player().render(painter, QSize(100, 100), 2.0);
    }
    expectColour(dense.pixelColor(100, 100), 255, 0, 0, 0, "last device pixel inside");
    expectColour(dense.pixelColor(101, 100), 255, 255, 255, 0, "first device pixel outside");
    expectColour(dense.pixelColor(199, 199), 255, 255, 255, 0, "far corner");
}

namespace {

// The lens over a scene at a place between pixels, a half-faded picture, a glowing drawing and
// the background around them: every way the renderer copies pixels of its own.
void buildLensScene(HeadlessPlayer& h)
{
    QImage picture(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 3) & 255, (y * 5) & 255, (x + y) & 255));
    auto image = std::make_shared<const QImage>(picture);
    h.stage().addChild(std::make_shared<Bitmap>(image));
    auto magnified = std::make_shared<Sprite>();
    magnified->addChild(std::make_shared<Bitmap>(image));
    magnified->addChild(rect(0x00ff00, {150, 100, 20, 30}));
    magnified->setScaleX(2);
    magnified->setScaleY(2);
    magnified->setX(-150.3);
    magnified->setY(-99.6);
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0x000000);
    disc->graphics().drawCircle(0, 0, 40);
    disc->setX(150.3);
    disc->setY(99.6);
    h.stage().addChild(magnified);
    h.stage().addChild(disc);
    magnified->setMask(disc);
    auto faded = std::make_shared<QImage>(80, 60, QImage::Format_ARGB32_Premultiplied);
    faded->fill(QColor(255, 0, 255, 160));
    auto fadedPicture = std::make_shared<Bitmap>(faded);
    fadedPicture->setX(400);
    fadedPicture->setY(250);
    fadedPicture->setAlpha(0.6);
    h.stage().addChild(fadedPicture);
    auto glowing = rect(0xffff00, {300, 300, 40, 40});
    glowing->setFilters({Filter::glow(QColor(255, 0, 0), 8, 2)});
    h.stage().addChild(glowing);
}

}  // namespace

TEST(Render, PixelsWrittenDirectlyMatchThePaintersAndStayInTheirPlace)
{
    // An image of a format the renderer does not write itself is drawn by the painter alone;
    // the usual formats get the renderer's own copies. Both must show the same frame, and a
    // frame drawn into a larger image at an offset (a window's backing store) lands there,
    // leaving the rest alone, even when only part of it is drawn.
    const QSize size(650, 500);
    HeadlessPlayer h(exactFit());
    h.stage().setBackgroundColor(QColor(20, 40, 60));
    buildLensScene(h);

    QImage byPainter(size, QImage::Format_ARGB32);
    byPainter.fill(Qt::black);
    {
        QPainter p(&byPainter);
        h.player().render(p, size);
    }
    const QImage reference = byPainter.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        QImage direct(size, format);
        direct.fill(Qt::black);
        {
            QPainter p(&direct);
            h.player().render(p, size);
        }
        EXPECT_LE(largestDifference(direct.convertToFormat(QImage::Format_ARGB32_Premultiplied), reference), 3)
            << "format " << int(format);
    }

    const QPoint offset(13, 7);
    const QRegion area = QRegion(120, 70, 80, 70) + QRegion(380, 240, 120, 100);
    QImage backing(size + QSize(40, 30), QImage::Format_ARGB32_Premultiplied);
    backing.fill(Qt::magenta);
    {
        QPainter p(&backing);
        p.translate(offset);
        h.player().render(p, size, 1.0, area);
    }
    for (int y = 0; y < backing.height(); ++y)
        for (int x = 0; x < backing.width(); ++x) {
            const QPoint device = QPoint(x, y) - offset;
            const QRgb got = backing.pixel(x, y);
            if (!area.contains(device)) {
                ASSERT_EQ(got, QColor(Qt::magenta).rgb()) << "outside the area at " << x << "," << y;
                continue;
            }
            const QRgb want = reference.pixel(device);
            ASSERT_LE(std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                                std::abs(qBlue(got) - qBlue(want))}),
                      3)
                << "inside the area at " << x << "," << y;
        }
}

TEST(Render, FadedDrawingsFadeEachFillAndLine)
{
    // Red over white at alpha 0.4: one fill, one thick line, and two fills that overlap,
    // where each fill fades on its own (their overlap is redder than either alone).
    MovieSettings settings = exactFit();
    settings.background = Qt::white;
    HeadlessPlayer h(settings);
    auto fill = rect(0xff0000, {10, 10, 40, 40});
    auto line = std::make_shared<Shape>();
    line->graphics().lineStyle(20, 0xff0000, 1.0);
    line->graphics().moveTo(100, 30);
    line->graphics().lineTo(160, 30);
    auto pair = std::make_shared<Shape>();
    pair->graphics().beginFill(0xff0000);
    pair->graphics().drawRect(200, 10, 40, 40);
    pair->graphics().endFill();
    pair->graphics().beginFill(0xff0000);
    pair->graphics().drawRect(220, 10, 40, 40);
    pair->graphics().endFill();
    for (const auto& s : {fill, line, pair}) {
        s->setAlpha(0.4);
        h.stage().addChild(s);
    }
    for (int frame = 0; frame < 2; ++frame) {  // drawn, then copied from what was kept
        const QImage img = h.render({650, 500});
        expectColour(pixel(img, {30, 30}), 255, 153, 153, 2, "one fill");
        expectColour(pixel(img, {130, 30}), 255, 153, 153, 2, "one line");
        expectColour(pixel(img, {210, 30}), 255, 153, 153, 2, "a fill of two alone");
        expectColour(pixel(img, {230, 30}), 255, 92, 92, 2, "where two fills overlap");
    }
}
