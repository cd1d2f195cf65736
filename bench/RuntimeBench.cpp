// Times a game-page-like frame: one 1300 × 1000 picture shown at 650 × 500, a
// second copy at scale 2 clipped by a disc of radius 31 that follows a moving
// pointer, twenty transformed and tinted number clips in each copy, and a bar of
// thirty small vector objects; drawn into a 1310 × 1011 image. Also times
// hit-testing a point against that stage.
//
//   runtime_bench [frames] [png]    writes the last frame to png when given

#include "Bitmap.h"
#include "HitTester.h"
#include "MovieClip.h"
#include "Shape.h"
#include "Sprite.h"
#include "TextField.h"
#include "testing/HeadlessPlayer.h"

#include <QElapsedTimer>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <ctime>
#include <vector>

using namespace rt;

namespace {

// CPU time of the whole process (all threads), in ms: what the frame costs the
// machine, whatever else runs on it.
double processCpuMs()
{
    // The time of parallel threads adds up, so the figure can exceed the wall time of the same
    // frame.
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Draws from the caller's generator: changing how many numbers are taken here also shifts the
// placements and hit-test points that main() draws afterwards.
QImage makePicture(std::mt19937& rng)
{
    // Soft colour fields with some detail, at twice the stage density.
    QImage img(1300, 1000, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 1000);
    sky.setColorAt(0, QColor(90, 150, 210));
    sky.setColorAt(1, QColor(230, 200, 140));
    p.fillRect(img.rect(), sky);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 400; ++i) {
        // Brightness stays between 0.4 and 0.9 and the blots are partly see-through, so
        // overlapping ones blend into further shades.
        QColor c = QColor::fromHsvF(float(u(rng)), 0.5f, 0.4f + 0.5f * float(u(rng)), 0.6f);
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        // Radii run from 10 to 70 pixels across and from half to one and a half times that in
        // height.
        const double r = 10 + 60 * u(rng);
        p.drawEllipse(QPointF(1300 * u(rng), 1000 * u(rng)), r, r * (0.5 + u(rng)));
    }
    return img;
}

// One list of placements serves both copies of the scene, so each number sits at the same spot in
// the plain and the magnified one.
struct NumberPlacement {
    QTransform matrix;
    ColorTransform tint;
};

// Both copies share the picture's pixels through the pointer, but get display objects of their
// own, as an object's position and scale belong to one place in the tree.
std::shared_ptr<Sprite> makeScene(std::shared_ptr<const QImage> picture, const std::vector<NumberPlacement>& numbers)
{
    auto scene = std::make_shared<Sprite>();
    // At density 2 the 1300 × 1000 pixels cover 650 × 500 stage units.
    scene->addChild(std::make_shared<Bitmap>(picture, 2.0));
    auto area = std::make_shared<Sprite>();
    area->setName("stage_mc");
    // An invisible area reaching half a unit past the stage on each side. Its name lacks the "hit"
    // prefix, so main() does not count it as a number.
    area->graphics().beginFill(0xffffff, 0.0);
    area->graphics().drawRect(-0.5, -0.5, 651, 501);
    scene->addChild(area);
    for (size_t i = 0; i < numbers.size(); ++i) {
        auto clip = std::make_shared<MovieClip>();
        // main() recognises a number by this prefix, hit1 to hit20.
        clip->setName("hit" + std::to_string(i + 1));
        clip->graphics().beginFill(0x000000, 0.0);  // the wider hit area
        clip->graphics().drawRect(-11, -11, 22, 22);
        auto text = std::make_shared<TextField>();
        text->setText(QString::number(i + 1));
        text->setFontFamily("DejaVu Serif");
        text->setBold(true);
        text->setFontSize(22);
        text->setBoxSize(34, 30);
        text->setAlign(TextField::Align::Center);
        // Half the 34 × 30 box to the left and up centres the text on the clip's origin, so the
        // matrix turns and scales the number about its middle.
        text->setX(-17);
        text->setY(-15);
        // The hit then falls to the clip, which carries the name, and not to the text inside it.
        text->setMouseEnabled(false);
        clip->addChild(text);
        clip->setMatrix(numbers[i].matrix);
        clip->setColorTransform(numbers[i].tint);
        scene->addChild(clip);
    }
    return scene;
}

std::shared_ptr<Sprite> makeBar()
{
    auto bar = std::make_shared<Sprite>();
    // The strip ends at 469.3 + 42.5 = 511.8, below the stage's edge at 500, so no gap shows
    // beneath it.
    bar->setY(469.3);
    auto strip = std::make_shared<Shape>();
    strip->graphics().beginGradientFill(Graphics::GradientType::Linear, {0xcc2222, 0x881111}, {1, 1}, {0, 255},
                                        Graphics::gradientBox(651.5, 42.5, M_PI / 2));
    strip->graphics().drawRect(0, 0, 651.5, 42.5);
    bar->addChild(strip);
    for (int i = 0; i < 30; ++i) {
        auto s = std::make_shared<Shape>();
        // Ten each of a plain fill, an outlined translucent fill and a radial gradient, so that
        // one frame exercises different ways of filling.
        if (i % 3 == 0) {
            s->graphics().beginFill(0xffffff);
            s->graphics().drawCircle(0, 0, 7);
        } else if (i % 3 == 1) {
            s->graphics().lineStyle(1, 0xffffff);
            s->graphics().beginFill(0x2244aa, 0.8);
            s->graphics().drawRoundRect(-8, -8, 16, 16, 6, 6);
        } else {
            s->graphics().beginGradientFill(Graphics::GradientType::Radial, {0xffff88, 0xaa6600}, {1, 1}, {0, 255},
                                            Graphics::gradientBox(16, 16, 0, -8, -8));
            s->graphics().drawCircle(0, 0, 8);
        }
        // The last object stands at 15 + 29 × 17.5 = 522.5, still within the strip.
        s->setX(15 + i * 17.5);
        s->setY(20);
        bar->addChild(s);
    }
    return bar;
}

double percentile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    // Rounds to the nearest index: 600 samples give index 300 for the median, 593 for 0.99 and 599
    // for 1.0, the maximum. The list must not be empty, or size() - 1 wraps round.
    return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv)
{
    // Text that is no number reads as 0 and is raised to 10, so there are samples for the
    // percentiles.
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
    MovieSettings settings;
    // Each axis is scaled on its own, 1310 / 650 across and 1011 / 500 down; the lens cut-out at
    // the end repeats this mapping.
    settings.scaleMode = ScaleMode::ExactFit;
    HeadlessPlayer h(settings);

    // A fixed seed repeats the picture and placements from run to run. The frame loop draws
    // nothing from it, so the hit-test points do not depend on the number of frames.
    std::mt19937 rng(7);
    auto picture = std::make_shared<const QImage>(makePicture(rng));
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<NumberPlacement> numbers;
    for (int i = 0; i < 20; ++i) {
        const double angle = (u(rng) - 0.5) * 2.6;
        // Scales lie between 0.6 and 1.8 and the skew within 0.4 radians, so the numbers need
        // general transforms, not just shifts.
        const double sx = 0.6 + u(rng) * 1.2, sy = 0.6 + u(rng) * 1.2, skew = (u(rng) - 0.5) * 0.8;
        QTransform m(sx * std::cos(angle), sx * std::sin(angle), -sy * std::sin(angle + skew),
                     sy * std::cos(angle + skew), 20 + 610 * u(rng), 20 + 420 * u(rng));
        numbers.push_back({m, ColorTransform::tint(int(255 * u(rng)), int(255 * u(rng)), int(255 * u(rng)))});
    }

    auto plainHolder = std::make_shared<Sprite>();
    auto plain = makeScene(picture, numbers);
    plainHolder->addChild(plain);
    auto cont = std::make_shared<Sprite>();
    // With the factor 2 below, the magnified copy ends at 2.002 by 2.0024, slightly off a whole
    // scale.
    cont->setScaleX(1.0010);
    cont->setScaleY(1.0012);
    auto magnified = makeScene(picture, numbers);
    magnified->setScaleX(2);
    magnified->setScaleY(2);
    cont->addChild(magnified);
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0x000000);
    // 44 × 0.6996 and 44 × 0.7055 give radii of about 30.8 and 31.0, a slightly oval lens.
    disc->graphics().drawCircle(1.95, 2.0, 44);
    disc->setScaleX(0.6996);
    disc->setScaleY(0.7055);
    auto ring = std::make_shared<Shape>();
    ring->graphics().lineStyle(6, 0x333333);
    // The scales below bring the radius back to about 33, so the ring runs just outside the disc.
    ring->graphics().drawCircle(0, 0, 33 / 0.38);
    ring->setScaleX(0.3802);
    ring->setScaleY(0.3834);
    // The order of adding is the stacking order: the magnified copy covers the plain one, the ring
    // lies over both and the bar on top.
    h.stage().addChild(plainHolder);
    h.stage().addChild(cont);
    h.stage().addChild(disc);
    h.stage().addChild(ring);
    h.stage().addChild(makeBar());
    // The disc is a child of the stage, not of the magnified copy, so it clips at the pointer
    // without being scaled by 2.
    magnified->setMask(disc);

    const QSize device(1310, 1011);
    QImage target(device, QImage::Format_ARGB32_Premultiplied);
    Player& player = h.player();
    std::vector<double> times, cpu;
    times.reserve(size_t(frames));
    for (int f = 0; f < frames + 20; ++f) {
        // The lens wanders over the picture as the pointer would.
        const double t = f * 0.05;
        // Two sines of different speed keep the lens between 45 and 605 across and 40 and 420
        // down.
        const double mx = 325 + 280 * std::sin(t * 0.7), my = 230 + 190 * std::sin(t * 1.1);
        disc->setX(mx);
        disc->setY(my);
        ring->setX(mx);
        ring->setY(my);
        // A picture point s lands at 2s - mx, so the point under the pointer stays there: with mx
        // = 325, 2 × 325 - 325 = 325. The container's scale shifts this by a fraction of a unit.
        magnified->setX(-mx);
        magnified->setY(-my);
        QElapsedTimer timer;
        timer.start();
        const double cpu0 = processCpuMs();
        {
            // The inner scope ends the painter before the clocks are read, so finishing the
            // painting is timed too.
            QPainter painter(&target);
            player.render(painter, device);
        }
        const double cpuMs = processCpuMs() - cpu0;
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (f >= 20) {  // the first frames build caches
            times.push_back(ms);
            cpu.push_back(cpuMs);
        }
    }
    std::printf("render 1310x1011, %d frames: wall median %.3f ms, p99 %.3f ms, max %.3f ms\n", frames,
                percentile(times, 0.5), percentile(times, 0.99), percentile(times, 1.0));
    std::printf("                   process CPU median %.3f ms, p99 %.3f ms\n", percentile(cpu, 0.5),
                percentile(cpu, 0.99));

    // Hit-testing: the pointer over the lens, as a click would come.
    std::vector<double> hits;
    int onNumbers = 0;
    for (int i = 0; i < 20000; ++i) {
        const double mx = 20 + 610 * u(rng), my = 20 + 420 * u(rng);
        disc->setX(mx);
        disc->setY(my);
        magnified->setX(-mx);
        magnified->setY(-my);
        // At most 20 units away on each axis, which keeps the point inside the disc even at the
        // corners.
        const QPointF point(mx + (u(rng) - 0.5) * 40, my + (u(rng) - 0.5) * 40);
        QElapsedTimer timer;
        timer.start();
        InteractiveObject* target = HitTester::targetAt(h.stage(), point);
        hits.push_back(double(timer.nsecsElapsed()) / 1e3);
        // A null target means nothing was hit; otherwise rfind at position 0 tests for the prefix
        // alone.
        onNumbers += target && target->name().rfind("hit", 0) == 0;
    }
    std::printf("hit-test: median %.2f us, p99 %.2f us (%d of %zu points on a number)\n", percentile(hits, 0.5),
                percentile(hits, 0.99), onNumbers, hits.size());

    if (argc > 2) {
        // The last frame, and the lens enlarged three times beside it for a closer look.
        const QString path = QString::fromLocal8Bit(argv[2]);
        target.save(path);
        // The hit-test loop moved the disc but not the ring, so the ring still tells where the
        // lens was in the last drawn frame.
        const QPointF lens = QTransform::fromScale(device.width() / 650.0, device.height() / 500.0)
                                 .map(QPointF(ring->x(), ring->y()));
        // Near an edge the 200 × 200 cut may reach outside the image; QImage::copy fills that part
        // with transparent pixels.
        target.copy(QRect(lens.toPoint() - QPoint(100, 100), QSize(200, 200)))
            .scaled(600, 600, Qt::KeepAspectRatio, Qt::FastTransformation)
            .save(path.left(path.lastIndexOf('.')) + "-lens.png");
    }
    return 0;
}
