/*
 * Registers the symbols of the preloader's box with the symbol library. The art is given as
 * builder functions under string names, and the timelines of the lion, its tail, the ring and the
 * box place it by those names, so a renamed symbol must be changed at both ends. The box has a
 * single frame, and the movement comes from the clips inside it. Their frame scripts start and
 * stop the sound and halt the clips.
 */
#include "LoadingBoxSymbol.h"

#include "ShapePath.h"
#include "SoundCues.h"
#include "SymbolKit.h"

#include <MovieClip.h>
#include <Shape.h>

#include <QtMath>

namespace zorvik {

namespace {

constexpr int kLionFrames = 270;
constexpr int kTailFrames = 250;
constexpr int kBarFrames = 161;

void defineLion(SymbolKit& kit)
{
    // A friendly lion's head: mane, face, eyes and nose, about 200 units across.
    kit.library.define("loading.lion.head", [] {
        auto s = std::make_shared<rt::Shape>();
        auto& g = s->graphics();
        // Each tuft of the mane is a fill of its own: overlapping circles in one fill would
        // cancel where they overlap. One gradient box for all keeps the mane one shade.
        for (int i = 0; i < 14; ++i) {
            // The tufts stand about 25.7 degrees apart with their centres 72 from the middle.
            // Neighbouring centres are about 32 apart and the radius is 34, so the tufts overlap,
            // and they reach out to 106, inside the gradient's 110.
            const double a = 2 * M_PI * i / 14.0;
            g.beginGradientFill(rt::Graphics::GradientType::Radial, {0xffb030, 0xc0600a}, {1, 1}, {0, 255},
                                rt::Graphics::gradientBox(220, 220, 0, -110, -110));
            g.drawCircle(std::cos(a) * 72, std::sin(a) * 72, 34);
            g.endFill();
        }
        g.beginFill(0xffd77a, 1.0);
        g.drawCircle(0, 0, 70);
        g.endFill();
        g.beginFill(0x3a2208, 1.0);
        g.drawCircle(-26, -14, 9);
        g.drawCircle(26, -14, 9);
        g.endFill();
        g.beginFill(0x6b3a12, 1.0);
        g.moveTo(-14, 14);
        g.lineTo(14, 14);
        g.lineTo(0, 30);
        g.lineTo(-14, 14);
        g.endFill();
        g.lineStyle(3, 0x6b3a12, 1.0);
        g.moveTo(0, 30);
        g.curveTo(-10, 46, -24, 38);
        g.moveTo(0, 30);
        g.curveTo(10, 46, 24, 38);
        return s;
    });
    kit.library.define("loading.lion.tailArt", [] {
        auto s = std::make_shared<rt::Shape>();
        auto& g = s->graphics();
        g.lineStyle(8, 0xc0600a, 1.0);
        g.moveTo(0, 0);
        g.curveTo(50, -10, 70, -50);
        g.lineStyle();
        g.beginFill(0x6b3a12, 1.0);
        g.drawCircle(72, -54, 12);
        g.endFill();
        return s;
    });
    // The tail swishes for 250 frames and rests on its last.
    auto tail = kit.clip("loading.lion.tail", kTailFrames);
    for (int f = 1; f <= kTailFrames; ++f) {
        rt::Placement p;
        p.depth = 1;
        p.symbol = "loading.lion.tailArt";
        QTransform m;
        // The art starts at the origin, so the rotation swings the tail about its root. A full
        // swing takes 2π / 0.25, about 25 frames, and on frame 250 the angle is about −6 degrees,
        // the pose the tail rests in.
        m.rotate(18 * std::sin(f * 0.25));
        p.matrix = m;
        tail->place(f, p);
    }
    tail->setScript(kTailFrames, [](rt::MovieClip& c) { c.stop(); });

    auto lion = kit.clip("loading.lion", kLionFrames);
    for (int f = 1; f <= kLionFrames; ++f) {
        rt::Placement tailPlace;
        tailPlace.depth = 1;
        tailPlace.symbol = "loading.lion.tail";
        // The lion sits left of the progress ring, its tail swishing on its far side.
        tailPlace.matrix = QTransform(-1, 0, 0, 1, -190, 60);
        lion->place(f, tailPlace);
        rt::Placement head;
        head.depth = 2;
        head.symbol = "loading.lion.head";
        // The head nods gently.
        QTransform m = QTransform::fromTranslate(-110, 6 * std::sin(f * 0.2));
        // The rotation applies before the translation already in the matrix, so the head tilts
        // about its own centre. A tilt cycle takes about 63 frames and a bob about 31.
        m.rotate(6 * std::sin(f * 0.1));
        head.matrix = m;
        lion->place(f, head);
    }
    // The scripts capture the shared pointer by value, which keeps the cues alive as long as the
    // scripts exist.
    std::shared_ptr<SoundCues> cues = kit.cues;
    lion->setScript(1, [cues](rt::MovieClip&) { cues->play("loaderTune"); });
    // Without the stop the timeline would loop to frame 1, whose script starts the tune again.
    lion->setScript(kLionFrames, [cues](rt::MovieClip& c) {
        cues->stopAll();
        c.stop();
    });
}

void defineBar(SymbolKit& kit)
{
    // Frame k shows (k − 1) / 160 of the ring lit.
    for (int f = 1; f <= kBarFrames; ++f) {
        // Each frame adds 2.25 degrees: frame 1 has none, frame 81 has 180 and frame 161 the full
        // 360.
        const double sweep = 360.0 * double(f - 1) / double(kBarFrames - 1);
        kit.library.define("loading.bar.ring" + std::to_string(f), [sweep] {
            auto s = std::make_shared<rt::Shape>();
            auto& g = s->graphics();
            g.beginFill(0xffffff, 0.25);
            g.drawCircle(0, 0, 30);
            g.drawCircle(0, 0, 24);
            g.endFill();
            if (sweep > 0) {
                QPainterPath arc;
                // Qt measures arc angles anticlockwise from three o'clock, so 90 is the top and a
                // negative sweep runs clockwise. The inner arc then runs back to the top, and
                // closing the path leaves a band 6 units wide.
                arc.arcMoveTo(QRectF(-30, -30, 60, 60), 90);
                arc.arcTo(QRectF(-30, -30, 60, 60), 90, -sweep);
                arc.arcTo(QRectF(-24, -24, 48, 48), 90 - sweep, sweep);
                arc.closeSubpath();
                g.beginFill(0xffcc33, 1.0);
                ShapePath::append(g, arc);
                g.endFill();
            }
            return s;
        });
    }
    auto bar = kit.clip("loading.loadBar", kBarFrames);
    for (int f = 1; f <= kBarFrames; ++f) {
        rt::Placement p;
        p.depth = 1;
        p.symbol = "loading.bar.ring" + std::to_string(f);
        bar->place(f, p);
    }
    bar->setScript(1, [](rt::MovieClip& c) { c.stop(); });
}

} // namespace

void LoadingBoxSymbol::define(SymbolKit& kit)
{
    defineLion(kit);
    defineBar(kit);
    kit.library.define("loading.backdrop", [] {
        auto s = std::make_shared<rt::Sprite>();
        auto& g = s->graphics();
        // The gradient box is centred at (−75 + 400, −100 + 350) = (325, 250), the middle of the
        // backdrop.
        g.beginGradientFill(rt::Graphics::GradientType::Radial, {0x3a5fa8, 0x0e1a3a}, {1, 1}, {0, 255},
                            rt::Graphics::gradientBox(800, 700, 0, -75, -100));
        g.drawRect(0, 0, 650, 500);
        g.endFill();
        return s;
    });
    auto box = kit.clip("LoadingBox", 1);
    rt::Placement back;
    back.depth = 1;
    back.symbol = "loading.backdrop";
    box->place(1, back);
    box->place(1, SymbolKit::at(2, "loading.lion", "lion_mc", {294.7, 234.9, 0.4455, 0.4455}));
    box->place(1, SymbolKit::at(3, "loading.loadBar", "loadBar_mc", {336.75, 247.35, 1.2996, 1.2996}));
    auto words = kit.text;
    kit.library.define("loading.caption", [words] {
        return words->label(QStringLiteral("Loading…"), {QStringLiteral("Heineken"), 20, 0xffffffff}, TextAnchor::Centre);
    });
    rt::Placement caption;
    caption.depth = 4;
    caption.symbol = "loading.caption";
    caption.matrix = QTransform::fromTranslate(325, 340);
    box->place(1, caption);
}

} // namespace zorvik
