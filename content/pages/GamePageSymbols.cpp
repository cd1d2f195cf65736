/*
 * Registers the symbols of the game page in the kit's library, as factories that draw vector art
 * or as frame-by-frame clips. `define` sets up the plain containers and the mask, then calls one
 * helper per group: lens, bar, controls, messages, logo and veil. The game part of the kit's
 * layout picks the variants and supplies texts and positions, so episodes differ without separate
 * code. Symbols refer to one another by name, so a nested one must be in the library by the time
 * its holder is built. Child names set here, such as `logo_mc` or `resume_btn`, are part of the
 * contract with the code that looks them up.
 */
#include "GamePageSymbols.h"

#include "ButtonArt.h"
#include "LensClip.h"
#include <SimpleButton.h>
#include "SymbolKit.h"

#include <algorithm>
#include <MovieClip.h>
#include <Shape.h>

#include <QtMath>

namespace zorvik {

namespace {

using Layout = GamePageLayout;

std::shared_ptr<rt::MovieClip> containerWithPlaceholder()
{
    // The engine puts its content after this first child and never removes it.
    auto c = std::make_shared<rt::MovieClip>();
    // Fully transparent, so it shows nothing, but it still takes up index 0 and a 49 by 49 area
    // left of the origin (x from -60 to -11).
    auto placeholder = std::make_shared<rt::Shape>();
    placeholder->graphics().beginFill(0x000000, 0.0);
    placeholder->graphics().drawRect(-60, 0, 49, 49);
    placeholder->graphics().endFill();
    c->addChild(placeholder);
    return c;
}

// How light a colour looks (relative luminance, 0 black … 1 white).
double luminance(const QColor& c)
{
    // Undoes the sRGB curve before the channels are weighted; weighting the raw values would rate
    // dark and mid tones too bright. For example, a channel of 0.5 counts as only about 0.21.
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// Number n's colour in episode 6's row: hues spread round the wheel, each made light enough
// to stand out of the teal bar (a deep blue would sink into it).
QColor rowColour(int n)
{
    // Steps of 137 degrees put neighbouring numbers far apart on the wheel: 1 gets 137, 2 gets
    // 274, and 3 gets 411 - 360 = 51.
    const double hue = double((n * 137) % 360) / 360.0;
    QColor c;
    // Raises the lightness in small steps and keeps the first colour that reaches the luminance
    // limit, so each hue stays as strong as it can. Yellow passes early while blue needs to become
    // much paler. If no step reached the limit, the last and lightest colour tried would be used.
    for (double lightness = 0.5; lightness <= 0.95; lightness += 0.01) {
        c = QColor::fromHslF(hue, 0.95, lightness);
        if (luminance(c) >= 0.62)
            break;
    }
    return c;
}

// Decoration that must never stand between the pointer and the controls.
void ringOfGlass(rt::Graphics& g, QRgb rim, QRgb shine)
{
    // Ring about 76 … 97 units from the centre (29 … 37 px at the placement's scale), open inside.
    g.beginFill(rim, 1.0);
    g.drawCircle(0, 0, 97);
    g.drawCircle(0, 0, 76);
    g.endFill();
    g.lineStyle(3, shine, 0.8);
    g.moveTo(-62, -40);
    g.curveTo(-55, -62, -30, -70);
    g.lineStyle();
    // The handle to the lower right.
    g.beginGradientFill(rt::Graphics::GradientType::Linear, {0x5a3310, 0x8b5a2b, 0x3b1f08}, {1, 1, 1}, {0, 128, 255},
                        rt::Graphics::gradientBox(60, 60, -M_PI / 4, 90, 100));
    // The near end of the handle runs from (60, 78) to (78, 60). Its middle, (69, 69), lies about
    // 97.6 from the centre, so it meets the ring's outer edge at 97. Changing the ring's radius
    // means moving these points too.
    g.moveTo(60, 78);
    g.lineTo(78, 60);
    g.lineTo(158, 140);
    g.curveTo(160, 172, 140, 180);
    g.lineTo(60, 78);
    g.endFill();
}

// The lens has two frames: plain glass on frame 1, and on frame 2 the tinted glass with the
// sparkle over it. Whoever moves the lens to frame 2 starts the animation; the sparkle's own
// last-frame script brings the lens back, so no outside timer is needed.
void defineLens(SymbolKit& kit)
{
    const Layout& L = kit.layout.game;
    kit.library.define("game.lens.glass", [] {
        auto s = std::make_shared<rt::Shape>();
        ringOfGlass(s->graphics(), 0x2b2b2b, 0xffffff);
        return s;
    });
    kit.library.define("game.lens.glassFound", [] {
        auto s = std::make_shared<rt::Shape>();
        ringOfGlass(s->graphics(), 0x3a3320, 0xfff4a0);
        return s;
    });

    // The found animation: on its last frame it stops and sends the lens back to frame 1.
    const int frames = L.sparkleFrames;
    // The frame count must be at least 2, because both variants below divide by `frames - 1` to
    // run their progress from 0 to 1.
    auto sparkle = kit.clip("game.lens.sparkle", frames);
    if (L.sparkle == Layout::Sparkle::FlyingNumbers) {
        // Five copies of the found number fly out from the centre while fading.
        const QRgb colours[5] = {0xff22cc33, 0xffffffff, 0xff2266ff, 0xffffdd00, 0xffee2222};
        for (int k = 0; k < 5; ++k) {
            const QRgb colour = colours[k];
            // Copied into a local so that the factory can capture it by value and does not depend
            // on `kit` or the loop variables when it is run later.
            auto text = kit.text;
            const std::string symbol = "game.lens.number" + std::to_string(k);
            kit.library.define(symbol, [text, colour] {
                auto f = text->field({QStringLiteral("Volute"), 25, colour}, QSizeF(60, 34), rt::TextField::Align::Center);
                f->setBold(true);
                f->setMouseEnabled(false);
                return f;
            });
            // Five directions 72 degrees apart, starting at -90, which is straight up because y
            // grows downwards.
            const double angle = qDegreesToRadians(-90.0 + 72.0 * k);
            for (int f = 1; f <= frames; ++f) {
                const double t = double(f - 1) / double(frames - 1);
                rt::Placement p;
                p.depth = k + 1;
                p.symbol = symbol;
                p.name = "n" + std::to_string(k + 1);
                const double dist = 20 + 150 * t;
                // The field is 60 by 34 with its origin at the top left. At scale 2.2 half of that
                // is 66 by about 37, so subtracting it centres the number on its path. The path
                // runs from 20 units out on the first frame to 170 on the last, where the alpha is
                // down to 0.2.
                p.matrix = QTransform(2.2, 0, 0, 2.2, std::cos(angle) * dist - 66, std::sin(angle) * dist - 37);
                p.colorTransform.alphaMultiplier = 1.0 - 0.8 * t;
                sparkle->place(f, p);
            }
        }
        // Each copy shows the number the lens was given when it appears.
        sparkle->setScript(1, [](rt::MovieClip& c) {
            auto* lens = dynamic_cast<LensClip*>(c.parent());
            const QString id = QString::number(lens ? lens->id() : 0);
            for (int k = 1; k <= 5; ++k) {
                if (auto* t = c.child<rt::TextField>("n" + std::to_string(k)))
                    t->setText(id);
            }
        });
    } else {
        kit.library.define("game.lens.dot", [] {
            auto s = std::make_shared<rt::Shape>();
            s->graphics().beginFill(0xfff8b0, 1.0);
            s->graphics().drawCircle(0, 0, 5);
            s->graphics().endFill();
            s->graphics().beginFill(0xffffff, 1.0);
            s->graphics().drawCircle(0, 0, 2.2);
            s->graphics().endFill();
            return s;
        });
        // The 25 dots share one symbol and differ only in angle. They move from 70 to 150 units
        // out while shrinking from 1.6 to 0.7.
        for (int k = 0; k < 25; ++k) {
            const double angle = 2 * M_PI * k / 25.0;
            for (int f = 1; f <= frames; ++f) {
                const double t = double(f - 1) / double(frames - 1);
                const double radius = 70 + 80 * t;
                const double size = 1.6 - 0.9 * t;
                rt::Placement p;
                p.depth = k + 1;
                p.symbol = "game.lens.dot";
                p.matrix = QTransform(size, 0, 0, size, std::cos(angle) * radius, std::sin(angle) * radius);
                // Full strength for the first 60 percent of the way, then a straight fade to
                // nothing: at t = 0.8 the alpha is 1 - 0.2 / 0.4 = 0.5, and on the last frame 0.
                p.colorTransform.alphaMultiplier = t < 0.6 ? 1.0 : 1.0 - (t - 0.6) / 0.4;
                sparkle->place(f, p);
            }
        }
    }
    // Stopping first keeps the sparkle from wrapping round to its own frame 1. The lens is then
    // reached as a plain MovieClip, since only its timeline is needed here.
    sparkle->setScript(frames, [](rt::MovieClip& c) {
        c.stop();
        if (auto* lens = dynamic_cast<rt::MovieClip*>(c.parent()))
            lens->gotoAndStop(1);
    });

    auto lens = std::make_shared<rt::ClipDefinition>(2);
    kit.library.defineClass<LensClip>("game.lens", lens);
    rt::Placement glass;
    glass.depth = 1;
    glass.symbol = "game.lens.glass";
    lens->place(1, glass);
    glass.symbol = "game.lens.glassFound";
    lens->place(2, glass);
    // The flying numbers are already placed at their final size, so the extra scale and the yellow
    // glow go to the dot variants alone.
    const bool sparkles = L.sparkle != Layout::Sparkle::FlyingNumbers;
    rt::Placement ring;
    ring.depth = 2;
    ring.symbol = "game.lens.sparkle";
    if (sparkles) {
        ring.matrix = QTransform::fromScale(1.1197, 1.1197);
        ring.filters = {rt::Filter::glow(QColor(255, 220, 0), 6, 2)};
    }
    lens->place(2, ring);
    // The second ring reuses the same placement, glow included, at a smaller scale. Its dots
    // travel from about 50 to 107 units, inside the first ring's 78 to 168. It needs a depth of
    // its own, as depth 2 is taken.
    if (L.sparkle == Layout::Sparkle::TwoRings) {
        ring.depth = 3;
        ring.matrix = QTransform::fromScale(0.7166, 0.7166);
        lens->place(2, ring);
    }
    // Both frames stop, so the lens rests wherever it is sent. Without this a two-frame clip would
    // run on and flicker between the plain and the found glass.
    lens->setScript(1, [](rt::MovieClip& c) { c.stop(); });
    lens->setScript(2, [](rt::MovieClip& c) { c.stop(); });
}

// Draws the bar with the clock's frame in it, and as a separate symbol the light strip along its
// top edge, so that the strip can be placed at another depth than the bar. The art is in
// stage-like coordinates, not centred on an origin.
void defineBar(SymbolKit& kit)
{
    const Layout& L = kit.layout.game;
    const Spot clock = L.disptime;
    const bool teal = L.bar == Layout::Bar::Teal;
    kit.library.define("game.bar", [clock, teal] {
        auto s = decoration();
        auto& g = s->graphics();
        if (teal) {
            g.beginGradientFill(rt::Graphics::GradientType::Linear, {0x1f8f8f, 0x0b5959}, {1, 1}, {0, 255},
                                rt::Graphics::gradientBox(650, 100, M_PI / 2, 0, 472.2));
            g.drawRect(0, 472.2, 650, 100);
            g.endFill();
        } else {
            // A soft white glow above the bar, then the red bar itself.
            g.beginGradientFill(rt::Graphics::GradientType::Linear, {0xffffff, 0xffffff}, {0, 0.7}, {0, 255},
                                rt::Graphics::gradientBox(651.5, 6, M_PI / 2, 0, 463.3));
            g.drawRect(0, 463.3, 651.5, 6);
            g.endFill();
            g.beginGradientFill(rt::Graphics::GradientType::Linear, {0xd81e1e, 0x8e0b0b}, {1, 1}, {0, 255},
                                rt::Graphics::gradientBox(651.5, 42.5, M_PI / 2, 0, 469.3));
            g.drawRect(0, 469.3, 651.5, 42.5);
            g.endFill();
        }
        // The white frame round the clock.
        const double x0 = clock.x - 3.45, y0 = 472.2;
        // The inner rectangle is 1.5 smaller on every side and cuts a hole, leaving a solid white
        // border. The second fill then closes the hole at 0.85, so the bar shows faintly behind
        // the digits.
        g.beginFill(0xffffff, 1.0);
        g.drawRoundRect(x0, y0, 62.1, 29, 6, 6);
        g.drawRoundRect(x0 + 1.5, y0 + 1.5, 59.1, 26, 4, 4);
        g.endFill();
        g.beginFill(0xffffff, 0.85);
        g.drawRoundRect(x0 + 1.5, y0 + 1.5, 59.1, 26, 4, 4);
        g.endFill();
        return s;
    });
    kit.library.define("game.strip", [teal] {
        auto s = decoration();
        auto& g = s->graphics();
        // Must equal the top of the bar drawn above for the same look, so that the highlight
        // starts on its edge.
        const double y = teal ? 472.2 : 469.3;
        g.beginGradientFill(rt::Graphics::GradientType::Linear, {0xffffff, 0xffffff}, {0.27, 0}, {0, 255},
                            rt::Graphics::gradientBox(651.5, 14, M_PI / 2, 0, y));
        g.drawRect(0, y, 651.5, 14);
        g.endFill();
        return s;
    });
}

// Builds a new face on every call, because the button's states each need an object of their own.
// `brightness` is added to the red, green and blue channels alike; 0 leaves the colours as drawn.
// The circle's radius of 55 plus half of the 6-wide line gives 58, hence 116 across.
std::shared_ptr<rt::Sprite> pauseFace(double brightness)
{
    // 116 units across, drawn at 0.216.
    auto face = decoration();
    auto& g = face->graphics();
    g.lineStyle(6, 0xffffff, 1.0);
    g.beginGradientFill(rt::Graphics::GradientType::Radial, {0x5aa0ff, 0x0d3a8a}, {1, 1}, {0, 255},
                        rt::Graphics::gradientBox(116, 116, 0, -58, -58));
    g.drawCircle(0, 0, 55);
    g.endFill();
    g.lineStyle();
    g.beginFill(0xffffff, 1.0);
    g.drawRoundRect(-22, -28, 14, 56, 5, 5);
    g.drawRoundRect(8, -28, 14, 56, 5, 5);
    g.endFill();
    rt::ColorTransform ct;
    ct.redOffset = ct.greenOffset = ct.blueOffset = brightness;
    face->setColorTransform(ct);
    return face;
}

void defineControls(SymbolKit& kit)
{
    const Layout& L = kit.layout.game;

    // The pause button: frame 1 the round button (its hover glows up over 10 frames and stays),
    // frame 2 nothing.
    kit.library.define("game.pause.button", [] {
        auto over = ButtonArt::pulse(pauseFace(0), 10, ButtonArt::Ending::Stop, 55);
        auto down = pauseFace(30);
        down->setScaleX(0.92);
        down->setScaleY(0.92);
        // The hit area is the full 116 square whatever face is showing. The pressed face is 8
        // percent smaller, so using it for hits would let a press near the rim slip off the
        // button.
        return std::make_shared<rt::SimpleButton>(pauseFace(0), over, down, rt::SimpleButton::hitArea(QRectF(-58, -58, 116, 116)));
    });
    auto pause = kit.clip("game.pause_btn", 2);
    rt::Placement p;
    p.depth = 1;
    p.symbol = "game.pause.button";
    // 116 units across, drawn at 0.216.
    p.matrix = QTransform::fromScale(0.216, 0.216);
    pause->place(1, p);
    pause->setScript(1, [](rt::MovieClip& c) { c.stop(); });
    pause->setScript(2, [](rt::MovieClip& c) { c.stop(); });

    // The sound button: frame 1 a loudspeaker whose waves pulse in a 13-frame loop (sound on),
    // frame 2 the loudspeaker struck through (sound off). Both frames take clicks over the whole box.
    const bool still = L.muteLook == Layout::MuteLook::StillPicture;
    auto speaker = [](rt::Graphics& g) {
        g.beginFill(0xffffff, 1.0);
        g.moveTo(-12, -4);
        g.lineTo(-6, -4);
        g.lineTo(1, -11);
        g.lineTo(1, 11);
        g.lineTo(-6, 4);
        g.lineTo(-12, 4);
        g.lineTo(-12, -4);
        g.endFill();
    };
    const QSizeF box = still ? QSizeF(24, 34) : QSizeF(32.4, 50.8);
    // An invisible box drawn beneath the picture, so that clicks between the thin strokes still
    // count. The speaker and the struck-through picture use the same box, which keeps the
    // clickable area from changing when the sound is switched.
    auto hitBox = [box](rt::Graphics& g) {
        g.beginFill(0x000000, 0.0);
        g.drawRect(-box.width() / 2, -box.height() / 2, box.width(), box.height());
        g.endFill();
    };
    kit.library.define("game.mute.speaker", [speaker, hitBox] {
        auto s = std::make_shared<rt::Shape>();
        hitBox(s->graphics());
        speaker(s->graphics());
        return s;
    });
    kit.library.define("game.mute.wave", [] {
        auto s = std::make_shared<rt::Shape>();
        auto& g = s->graphics();
        g.lineStyle(2, 0xffffff, 1.0);
        g.moveTo(4, -5);
        g.curveTo(8, 0, 4, 5);
        g.moveTo(7, -9);
        g.curveTo(13, 0, 7, 9);
        g.moveTo(10, -12.5);
        g.curveTo(18, 0, 10, 12.5);
        return s;
    });
    // No script stops this clip, so it loops. Progress is divided by 13, not 12: the last frame
    // reaches 12/13, at scale about 1.08 and alpha about 0.35, and the next step is the start
    // again.
    auto wave = kit.clip("game.mute.waves", 13);
    for (int f = 1; f <= 13; ++f) {
        rt::Placement w;
        w.depth = 1;
        w.symbol = "game.mute.wave";
        const double t = double(f - 1) / 13.0;
        // Scales about the clip's origin, not about the arcs' middle. As the arcs are drawn to the
        // right of it, they also move outwards, away from the speaker, as they grow.
        w.matrix = QTransform::fromScale(0.8 + 0.3 * t, 0.8 + 0.3 * t);
        w.colorTransform.alphaMultiplier = 1.0 - 0.7 * t;
        wave->place(f, w);
    }
    kit.library.define("game.mute.off", [speaker, hitBox] {
        auto s = std::make_shared<rt::Shape>();
        hitBox(s->graphics());
        speaker(s->graphics());
        auto& g = s->graphics();
        g.lineStyle(2.5, 0xffffff, 1.0);
        g.moveTo(5, -6);
        g.lineTo(15, 6);
        g.moveTo(15, -6);
        g.lineTo(5, 6);
        return s;
    });
    auto mute = kit.clip("game.mute_btn", 2);
    rt::Placement m;
    m.depth = 1;
    m.symbol = "game.mute.speaker";
    mute->place(1, m);
    if (!still) {
        m.depth = 2;
        m.symbol = "game.mute.waves";
        mute->place(1, m);
    } else {
        // The still look places the bare arcs instead of the looping clip, so they stay at full
        // size and full alpha.
        m.depth = 2;
        m.symbol = "game.mute.wave";
        mute->place(1, m);
    }
    rt::Placement off;
    off.depth = 1;
    off.symbol = "game.mute.off";
    mute->place(2, off);
    mute->setScript(1, [](rt::MovieClip& c) { c.stop(); });
    mute->setScript(2, [](rt::MovieClip& c) { c.stop(); });

    kit.library.define("game.refpoint", [] {
        auto c = std::make_shared<rt::MovieClip>();
        c->graphics().beginFill(0xffffff, 0.0);
        c->graphics().drawRect(-3.5, -3.5, 7, 7);
        c->graphics().endFill();
        return c;
    });
    auto text = kit.text;
    kit.library.define("game.disptime", [text] {
        auto t = text->field({QStringLiteral("Times New Roman bold"), 18, 0xff000000}, QSizeF(60, 31.7),
                            rt::TextField::Align::Center);
        t->setSelectable(true);
        // The clock's face carries only what a clock shows.
        t->setEmbeddedGlyphs(QStringLiteral("0123456789.:"));
        return t;
    });

    if (L.walkThrough) {
        // Taken by value, so the factory holds its own copy of the key's text and style and does
        // not look back into the layout.
        const auto key = *L.walkThrough;
        kit.library.define("game.walkThrough", [text, key] {
            auto c = std::make_shared<rt::MovieClip>();
            auto& g = c->graphics();
            g.lineStyle(1, 0x555555, 1.0);
            g.beginGradientFill(rt::Graphics::GradientType::Linear, {0xffffff, 0xd8d8d8}, {1, 1}, {0, 255},
                                rt::Graphics::gradientBox(30.5, 21.5, M_PI / 2, -15.25, -10.75));
            g.drawRoundRect(-15.25, -10.75, 30.5, 21.5, 8, 8);
            g.endFill();
            auto label = text->label(key.text, key.style, TextAnchor::Centre);
            // Squeezes a long text sideways only, to stay within the 30.5-wide key: a label of 35
            // gets the scale 0.8. Shorter ones keep their natural width.
            if (label->width() > 28)
                label->setScaleX(28 / label->width());
            c->addChild(label);
            return c;
        });
    }

    // Episode 6's row of the twenty numbers, each in a colour of its own.
    const std::vector<double>& row = L.numberRow;
    // An empty row defines no symbols. The entries are the left edges of the numbers, and the
    // symbols count from 1, so entry 0 becomes `game.row1`.
    for (size_t i = 0; i < row.size(); ++i) {
        const int n = int(i) + 1;
        // Room up to the next number's left edge, less a gap that keeps them apart.
        const double room = (i + 1 < row.size() ? row[i + 1] : row[i] + 30) - row[i] - 3;
        const QColor colour = rowColour(n);
        kit.library.define("game.row" + std::to_string(n), [text, n, colour, room] {
            auto c = std::make_shared<rt::MovieClip>();
            // The row is laid out from each number's left edge. Our stand-in face is wider than
            // the row's own: narrowed to its room, the numbers keep apart. A dark copy underneath
            // lifts each number off the bar (a filter would cost a layer per number per frame).
            for (const QRgb ink : {QRgb(0xc0000000), colour.rgba()}) {
                auto label = text->label(QString::number(n), {QStringLiteral("Windsor BT"), 22, ink}, TextAnchor::Centre);
                const double advance = label->width() - 2 * rt::TextField::kGutter;
                // The gutters at both sides are left out, so that only the digits are measured. An
                // advance of 40 in a room of 23 gives 0.575; an advance of 20 would allow 1.15 but
                // is capped at 0.8, so short numbers are not stretched.
                label->setScaleX(std::min(0.8, room / advance));
                const double shift = ink == colour.rgba() ? 0 : 1.2;
                // The label is centred on its origin, so half its width moves its left edge to 0,
                // and taking off the scaled gutter puts the first digit itself there. This must
                // come after `setScaleX`, since it uses the scaled width. The dark copy sits 1.2
                // further right and down.
                label->setX(label->width() / 2 - rt::TextField::kGutter * label->scaleX() + shift);
                label->setY(shift);
                c->addChild(label);
            }
            return c;
        });
    }
}

// A banner: the red panel with its bevelled bar (or episode 8's balloons) and the text in an
// inner clip named as the movie flow expects.
void defineBanner(SymbolKit& kit, const std::string& symbol, const Banner& banner, const std::string& innerName,
                  QSizeF box, double shiftX)
{
    const bool balloons = kit.layout.game.bannerLook == Layout::BannerLook::Balloon;
    auto text = kit.text;
    // Several banners share the balloon, so the first call defines it and later calls find it
    // present. Frame 2 has no placement: a balloon sent there disappears.
    if (balloons && !kit.library.has("game.balloon")) {
        kit.library.define("game.balloon.art", [] {
            auto s = std::make_shared<rt::Shape>();
            auto& g = s->graphics();
            g.beginGradientFill(rt::Graphics::GradientType::Radial, {0xffffff, 0xff3b6b, 0xb0103a}, {1, 1, 1}, {0, 90, 255},
                                rt::Graphics::gradientBox(120, 140, 0, -75, -95));
            g.drawEllipse(-50, -130, 100, 120);
            g.endFill();
            g.lineStyle(1.5, 0x333333, 1.0);
            g.moveTo(0, -10);
            g.curveTo(10, 20, 0, 50);
            return s;
        });
        auto def = kit.clip("game.balloon", 2);
        rt::Placement b;
        b.depth = 1;
        b.symbol = "game.balloon.art";
        def->place(1, b);
        def->setScript(1, [](rt::MovieClip& c) { c.stop(); });
        def->setScript(2, [](rt::MovieClip& c) { c.stop(); });
    }
    rt::Library& library = kit.library;
    // Texts and sizes are captured by value, the library by reference because balloons are created
    // from it when the banner is built. The library must therefore outlive this factory.
    kit.library.define(symbol, [text, &library, banner, innerName, box, shiftX, balloons] {
        auto c = std::make_shared<rt::MovieClip>();
        auto words = text->label(banner.text, banner.style, TextAnchor::Centre);
        // The box width is a minimum: wording wider than it pushes the panel out, with 30 units to
        // spare at each end. In a box of 285, words 300 wide give a panel of 360. The height does
        // not adapt, so the wording has to stay on one line.
        const double w = std::max(box.width(), words->width() + 60);
        const double h = box.height();
        if (balloons) {
            // Two balloons carry a ribbon with the text.
            for (int i = 0; i < 2; ++i) {
                auto balloon = library.create("game.balloon");
                // Named one by one so that each balloon can be reached from outside. They are
                // added before the ribbon, which therefore covers the ends of their strings.
                balloon->setName(i == 0 ? "balloon1" : "balloon2");
                balloon->setX(shiftX + (i == 0 ? -w / 2 + 40 : w / 2 - 40));
                balloon->setY(-h / 2 + 10);
                c->addChild(balloon);
            }
            auto ribbon = decoration();
            auto& g = ribbon->graphics();
            g.lineStyle(2, 0x7a5a00, 1.0);
            g.beginGradientFill(rt::Graphics::GradientType::Linear, {0xfff6c0, 0xffd84a}, {1, 1}, {0, 255},
                                rt::Graphics::gradientBox(w, h * 0.55, M_PI / 2, shiftX - w / 2, -h * 0.2));
            g.drawRoundRect(shiftX - w / 2, -h * 0.2, w, h * 0.55, 24, 24);
            g.endFill();
            c->addChild(ribbon);
        } else {
            auto panel = decoration();
            auto& g = panel->graphics();
            g.lineStyle(4, 0xffffff, 1.0);
            g.beginGradientFill(rt::Graphics::GradientType::Linear, {0xf04848, 0xb80f0f, 0x7a0606}, {1, 1, 1}, {0, 130, 255},
                                rt::Graphics::gradientBox(w, h, M_PI / 2, shiftX - w / 2, -h / 2));
            g.drawRoundRect(shiftX - w / 2, -h / 2, w, h, 36, 36);
            g.endFill();
            g.lineStyle();
            // The bevelled bar across the middle: golden under dark wording, deep red under light.
            const bool lightWords = qGray(banner.style.colour) > 128;
            const std::vector<QRgb> bar = lightWords ? std::vector<QRgb>{0x9c1010, 0x5a0404, 0x2e0000}
                                                     : std::vector<QRgb>{0xffe27a, 0xffb300, 0xc77800};
            g.lineStyle(2, lightWords ? 0xffc040 : 0xfff0b0, 1.0);
            g.beginGradientFill(rt::Graphics::GradientType::Linear, bar, {1, 1, 1}, {0, 128, 255},
                                rt::Graphics::gradientBox(w - 40, h * 0.5, M_PI / 2, shiftX - w / 2 + 20, -h * 0.25));
            g.drawRoundRect(shiftX - w / 2 + 20, -h * 0.25, w - 40, h * 0.5, 14, 14);
            g.endFill();
            c->addChild(panel);
        }
        auto inner = std::make_shared<rt::MovieClip>();
        inner->setName(innerName);
        // The shift goes to the words inside the clip, not to the clip itself, so the inner clip's
        // origin stays on the banner's and can be moved or scaled from there.
        words->setX(shiftX);
        // The ribbon reaches from -0.2h to 0.35h, so its middle is at 0.075h and not at 0. The
        // plain panel is centred on the origin and needs no offset.
        words->setY(balloons ? h * 0.075 : 0);
        inner->addChild(words);
        c->addChild(inner);
        return c;
    });
}

void defineMessages(SymbolKit& kit)
{
    const Layout& L = kit.layout.game;
    // Turns stage pixels into units of the banner's art: at a scale of 0.75, the shift of -50 / k
    // is about -66.7 units. The level banner's scale serves the shifted banners too, so 50 px
    // comes out only where they are drawn at that same scale. It must not be 0.
    const double k = L.levelmsg.at.scaleX;
    defineBanner(kit, "game.levelmsg", L.levelmsg, "level", QSizeF(418 / 0.75, 159 / 0.75), 0);
    // The next-level banner comes to rest 50 px right of the stage's middle: its art sits left of its origin.
    defineBanner(kit, "game.nxlevelmsg", L.nxlevelmsg, "nxlevel", QSizeF(320 / 0.75, 129 / 0.75), -50 / k);
    defineBanner(kit, "game.gamecomp", L.gamecomp, "comp", QSizeF(285, 117), 0);
    if (L.timeOverMsg)
        defineBanner(kit, "game.timeOverMsg", *L.timeOverMsg, "timeover", QSizeF(320 / 0.75, 129 / 0.75), -50 / k);
    if (L.instrMsg) {
        const Banner b = *L.instrMsg;
        auto text = kit.text;
        kit.library.define("game.instrMsg", [text, b] {
            auto c = std::make_shared<rt::MovieClip>();
            auto panel = decoration();
            auto& g = panel->graphics();
            g.lineStyle(3, 0xffffff, 1.0);
            g.beginFill(0x0b5959, 0.92);
            g.drawRoundRect(-316, -60, 632, 120, 30, 30);
            g.endFill();
            c->addChild(panel);
            auto t = text->field(b.style, QSizeF(620, 40), rt::TextField::Align::Center, b.text);
            t->setName("_txt");
            // The message is one line here: narrowed so that the longest wording fits the panel.
            const double fit = std::min(1.0, 596 / std::max(1.0, t->textWidth()));
            t->setScaleX(fit);
            // Half of the 620-wide field, scaled along with it, so the message stays centred: at
            // 0.8 the field is 496 wide and starts at -248.
            t->setX(-310 * fit);
            t->setY(-20);
            c->addChild(t);
            return c;
        });
    }

    auto text = kit.text;
    kit.library.define("game.tipMsg", [text] {
        auto c = std::make_shared<rt::MovieClip>();
        auto panel = decoration();
        auto& g = panel->graphics();
        // The edge is drawn inside the panel, so the panel is exactly 150.45 wide: the tips'
        // widths are worked out from that.
        g.beginFill(0x7a6a20, 1.0);
        // The panel lies wholly above the origin, from y -44 to -5.75, and reaches further left
        // (88.95) than right (61.5). Code placing a tip has to allow for this lopsided origin.
        g.drawRoundRect(-88.95, -44, 150.45, 38.25, 12, 12);
        g.endFill();
        g.beginGradientFill(rt::Graphics::GradientType::Linear, {0xfffbe0, 0xffe98a}, {1, 1}, {0, 255},
                            rt::Graphics::gradientBox(148.45, 36.25, M_PI / 2, -87.95, -43));
        g.drawRoundRect(-87.95, -43, 148.45, 36.25, 10, 10);
        g.endFill();
        c->addChild(panel);
        auto t = text->field({QStringLiteral("Times New Roman"), 15, 0xff000000}, QSizeF(128, 20.6),
                            rt::TextField::Align::Center);
        t->setName("text_txt");
        t->setWordWrap(true);
        // Centres the 128-wide field in the panel, leaving about 11.2 at each side; the next line
        // does the same for the height. Both repeat the panel's numbers, so a change of its size
        // has to be made here too.
        t->setX(-88.95 + (150.45 - 128) / 2);
        t->setY(-44 + (38.25 - 20.6) / 2);
        c->addChild(t);
        return c;
    });
}

void defineLogoAndVeil(SymbolKit& kit)
{
    auto text = kit.text;
    kit.library.define("game.logo", [text] {
        auto c = std::make_shared<rt::MovieClip>();
        auto logo = std::make_shared<rt::MovieClip>();
        logo->setName("logo_mc");
        auto& g = logo->graphics();
        // Its soft glow is drawn, not filtered: the logo stays on screen every frame of play.
        // A slim badge: the top right corner of the scene above it stays open, so a number
        // hidden there can be seen and pressed through the lens.
        for (int ring = 3; ring >= 1; --ring) {
            g.beginFill(0xffffff, 0.12);
            g.drawRoundRect(-77 - 1.2 * ring, -15 - 1.2 * ring, 154 + 2.4 * ring, 30 + 2.4 * ring, 28 + 2.4 * ring,
                            28 + 2.4 * ring);
            g.endFill();
        }
        g.lineStyle(2.5, 0xffffff, 1.0);
        g.beginGradientFill(rt::Graphics::GradientType::Linear, {0x26b6ff, 0x0a4fb3}, {1, 1}, {0, 255},
                            rt::Graphics::gradientBox(154, 30, M_PI / 2, -77, -15));
        g.drawRoundRect(-77, -15, 154, 30, 28, 28);
        g.endFill();
        auto word = text->label(QStringLiteral("more games"), {QStringLiteral("Arial Black"), 20, 0xffffffff}, TextAnchor::Centre);
        // One factor for both directions keeps the letters' proportions, and the tighter limit
        // wins: a word of 175 by 32 gives 0.8 and about 0.81, so 0.8 is used. It can shrink the
        // word but never enlarge it.
        const double fit = std::min(140 / word->width(), 26 / word->height());
        if (fit < 1) {
            word->setScaleX(fit);
            word->setScaleY(fit);
        }
        logo->addChild(word);
        // Set on the inner clip, so that the hand cursor belongs to `logo_mc` and not to the outer
        // holder.
        logo->setButtonMode(true);
        c->addChild(logo);
        return c;
    });

    kit.library.define("game.resume", [] {
        // Makes a fresh face for each button state, scaled by `k`. The radius of 48 plus half of
        // the 6-wide line gives the 51 used for the hit area below, which stays full size even
        // while the pressed face is drawn at 0.92.
        auto face = [](double k) {
            auto s = decoration();
            auto& g = s->graphics();
            g.lineStyle(6, 0xffffff, 1.0);
            g.beginFill(0x1d7a2a, 1.0);
            g.drawCircle(0, 0, 48);
            g.endFill();
            g.lineStyle();
            g.beginFill(0xffffff, 1.0);
            g.moveTo(-14, -24);
            g.lineTo(26, 0);
            g.lineTo(-14, 24);
            g.lineTo(-14, -24);
            g.endFill();
            s->setScaleX(k);
            s->setScaleY(k);
            return s;
        };
        auto b = std::make_shared<rt::SimpleButton>(face(1), ButtonArt::pulse(face(1), 12, ButtonArt::Ending::Loop, 40),
                                                    face(0.92), rt::SimpleButton::hitArea(QRectF(-51, -51, 102, 102)));
        b->setAlpha(0.71);
        return b;
    });
    rt::Library& library = kit.library;
    kit.library.define("game.pauseBg", [&library, text] {
        auto c = std::make_shared<rt::MovieClip>();
        // The veil takes every click, so nothing under it can be reached while paused.
        c->graphics().beginFill(0x000000, 0.9);
        // Centred on the clip's origin, so the veil has to be placed at the middle of the area it
        // is to cover.
        c->graphics().drawRect(-327, -257.5, 654, 515);
        c->graphics().endFill();
        auto paused = text->label(QStringLiteral("PAUSED"), {QStringLiteral("Arial Black"), 28, 0xffffffff}, TextAnchor::Centre);
        paused->setX(-19);
        paused->setY(-95);
        c->addChild(paused);
        // Built through the library at the moment the veil itself is created, so `game.resume`
        // must be defined by then. The name is set on this instance because the symbol carries
        // none.
        auto resume = library.create("game.resume");
        resume->setName("resume_btn");
        resume->setX(-19);
        resume->setY(-7);
        c->addChild(resume);
        return c;
    });
}

} // namespace

void GamePageSymbols::define(SymbolKit& kit)
{
    // The three containers are alike but have names of their own, so each can be placed and filled
    // separately. Every build returns a new container, and with it a new placeholder.
    kit.library.define("game.mbg_cont", [] { return containerWithPlaceholder(); });
    kit.library.define("game.cont_mc", [] { return containerWithPlaceholder(); });
    kit.library.define("game.pcont_mc", [] { return containerWithPlaceholder(); });
    kit.library.define("game.mask_mc", [] {
        auto c = std::make_shared<rt::MovieClip>();
        c->graphics().beginFill(0x000000, 1.0);
        // The circle's middle is at (1.95, 2.0), not on the origin, so code lining this clip up
        // with the lens must count on that small offset.
        c->graphics().drawCircle(1.95, 2.0, 44);
        c->graphics().endFill();
        return c;
    });
    defineLens(kit);
    defineBar(kit);
    defineControls(kit);
    defineMessages(kit);
    defineLogoAndVeil(kit);
}

} // namespace zorvik
