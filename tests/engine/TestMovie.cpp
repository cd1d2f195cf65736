/*
 * Assembles a symbol library by hand, from drawn shapes and text fields through clips up to the
 * root timeline. Small helpers register each symbol under a name, and clips refer to one another
 * by those names through placements whose depth sets the stacking order. The engine variant
 * changes only the try-again button's instance name and adds some pieces to the game page. The
 * scenes take their number positions from numberAt, which tests can call too, so both agree on
 * where a number sits.
 */
#include "TestMovie.h"

#include "Bitmap.h"
#include "ClipDefinition.h"
#include "Library.h"
#include "MovieClip.h"
#include "Shape.h"
#include "TextField.h"
#include "audio/Sound.h"
#include "audio/SoundData.h"

#include <QImage>
#include <QPainter>
#include <string>

namespace game::testing {

namespace {

using rt::ClipDefinition;
using rt::Library;
using rt::MovieClip;
using rt::Placement;

// The matrix only scales and shifts: a point (px, py) of the symbol lands at (sx * px + x, sy * py
// + y) in its parent.
Placement at(int depth, std::string symbol, std::string name, double x = 0, double y = 0, double sx = 1,
             double sy = 1)
{
    Placement p;
    p.depth = depth;
    p.symbol = std::move(symbol);
    p.name = std::move(name);
    p.matrix = QTransform(sx, 0, 0, sy, x, y);
    return p;
}

// The drawing function is copied into the factory and runs whenever the factory does, which may be
// long after this call, so it must not hold references to locals.
void shape(Library& lib, const std::string& name, std::function<void(rt::Graphics&)> draw)
{
    lib.define(name, [draw] {
        auto s = std::make_shared<rt::Shape>();
        draw(s->graphics());
        return s;
    });
}

void text(Library& lib, const std::string& name, double w, double h, QString initial = {})
{
    // Captured by value, as the factory outlives the arguments.
    lib.define(name, [w, h, initial] {
        auto t = std::make_shared<rt::TextField>();
        t->setBoxSize(w, h);
        t->setFontSize(14);
        t->setAlign(rt::TextField::Align::Center);
        t->setText(initial);
        return t;
    });
}

// The definition is registered while still empty; callers place children and set scripts through
// the returned pointer afterwards.
std::shared_ptr<ClipDefinition> clip(Library& lib, const std::string& name, int frames = 1)
{
    auto def = std::make_shared<ClipDefinition>(frames);
    lib.defineClip(name, def);
    return def;
}

void stopOnFirst(ClipDefinition& def)
{
    def.setScript(1, [](MovieClip& c) { c.stop(); });
}

// Twice the 650 by 500 stage in each direction, to go with the 2.0 passed to defineBitmap. The
// colour goes by level: level 1 takes the first tone, level 3 the last.
QImage picture(int level)
{
    QImage image(1300, 1000, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    const QColor tones[] = {QColor(70, 120, 60), QColor(60, 90, 140), QColor(140, 90, 50)};
    p.fillRect(image.rect(), tones[(level - 1) % 3]);
    p.setPen(QPen(QColor(230, 220, 180), 4));
    for (int x = 0; x < 1300; x += 80)
        p.drawLine(x, 0, x + 300, 1000);
    return image;
}

// Every sample has the same value, 0.1, so only the length matters: 2000 ms gives twice SampleRate
// frames, each with one sample per channel.
std::shared_ptr<const rt::SoundData> tone(double ms)
{
    auto data = std::make_shared<rt::SoundData>();
    const auto frames = static_cast<std::size_t>(ms * rt::SoundData::SampleRate / 1000);
    data->samples.assign(frames * rt::SoundData::Channels, 0.1f);
    return data;
}

}  // namespace

// Five columns 120 apart and four rows 85 apart, with n counted from 1. Number 8 of level 2 has i
// = 7, so column 2 and row 1: x = 70 + 240 + 12 = 322, y = 90 + 85 = 175. The last row is at y =
// 345, which leaves emptySpot, at y = 425, 80 below it.
QPointF TestMovie::numberAt(int level, int n)
{
    const int i = n - 1;
    return {70.0 + (i % 5) * 120 + level * 6, 90.0 + (i / 5) * 85};
}

std::shared_ptr<rt::Library> TestMovie::build(EngineVariant variant)
{
    auto lib = std::make_shared<Library>();
    Library& L = *lib;
    const bool later = variant == EngineVariant::Later;

    // Plain pieces.
    shape(L, "placeholder", [](rt::Graphics& g) {
        // The fill's alpha is 0, so the rectangle leaves no mark on the page.
        g.beginFill(0x000000, 0);
        g.drawRect(-60, 0, 10, 10);
    });
    shape(L, "button", [](rt::Graphics& g) {
        g.beginFill(0x3366cc);
        g.drawRect(-40, -12, 80, 24);
    });
    shape(L, "roundButton", [](rt::Graphics& g) {
        g.beginFill(0xffffff);
        g.drawCircle(0, 0, 12);
    });
    shape(L, "banner", [](rt::Graphics& g) {
        g.beginFill(0xcc2222);
        g.drawRect(-150, -50, 300, 100);
    });
    shape(L, "transparentSquare", [](rt::Graphics& g) {
        g.beginFill(0x000000, 0);
        g.drawRect(-10, -10, 20, 20);
    });
    shape(L, "digit", [](rt::Graphics& g) {
        g.beginFill(0xffffff);
        g.drawRect(-4, -6, 8, 12);
    });

    // Start, about and game-over pages.
    for (const char* button : {"startButton", "playButton", "againButton"}) {
        auto def = clip(L, button);
        def->place(1, at(1, "button", "face"));
    }
    clip(L, "focusClip");
    text(L, "scoreText", 70, 21, QStringLiteral("0"));
    {
        auto def = clip(L, "gameOverPage");
        def->place(1, at(1, "scoreText", "score_txt", 183, 360));
        // The two engine variants know this button by different instance names; the symbol and its
        // position are the same.
        def->place(1, at(2, "againButton", later ? "tryAgain_btn" : "tAgain_btn", 500, 395));
    }

    // The loading box.
    {
        auto bar = clip(L, "loadBar", 161);
        // The bar waits on frame 1 of its 161 until code moves it; the lion has no such script.
        stopOnFirst(*bar);
        clip(L, "lion", 270);
        auto def = clip(L, "LoadingBox");
        def->place(1, at(1, "lion", "lion_mc", 295, 235));
        def->place(1, at(2, "loadBar", "loadBar_mc", 337, 247));
    }

    // A number clip: hit area and the number, which grows and fades over frames 2 to
    // 5 and then hides the clip.
    {
        auto digitClip = clip(L, "numberFace");
        digitClip->place(1, at(1, "digit", "face"));
        auto def = clip(L, "number", 5);
        for (int f = 1; f <= 5; ++f) {
            def->place(f, at(1, "transparentSquare", "area"));
            // Frame 1 has scale 1 and alpha 1, frame 3 has 1.75 and 0.5, and frame 5 has 2.5 and
            // 0. The hit area keeps its size throughout.
            const double s = 1 + 0.375 * (f - 1);
            Placement face = at(2, "numberFace", "inner", 0, 0, s, s);
            face.colorTransform.alphaMultiplier = 1 - 0.25 * (f - 1);
            def->place(f, face);
        }
        stopOnFirst(*def);
        // The face is already at alpha 0 here. The stop keeps the playhead from going round to
        // frame 1, where the face is opaque again, and hiding the clip takes its hit area along.
        def->setScript(5, [](MovieClip& c) {
            c.stop();
            c.setVisible(false);
        });
    }

    // The three scenes.
    shape(L, "clickArea", [](rt::Graphics& g) {
        g.beginFill(0x000000, 0);
        // Half a unit beyond the 650 by 500 stage on each side, so the edges are covered too.
        g.drawRect(-0.5, -0.5, 651, 501);
    });
    clip(L, "stageArea")->place(1, at(1, "clickArea", "area"));
    for (int level = 1; level <= 3; ++level) {
        const std::string pic = "picture" + std::to_string(level);
        L.defineBitmap(pic, picture(level), 2.0);
        auto def = clip(L, "bg" + std::to_string(level));
        def->place(1, at(1, "stageArea", "stage_mc"));
        def->place(1, at(2, pic, "picture"));
        for (int n = 1; n <= 20; ++n) {
            const QPointF p = numberAt(level, n);
            // Numbers take depths 3 to 22, above the click area at 1 and the picture at 2.
            def->place(1, at(2 + n, "number", "hit" + std::to_string(n), p.x(), p.y()));
        }
    }

    // Marker and miss message.
    text(L, "markerText", 24.2, 26.15, QStringLiteral("88"));
    shape(L, "markerFrame", [](rt::Graphics& g) {
        g.beginFill(0xffffff);
        // Both rectangles belong to one fill, the inner one 1.45 inside the outer on every side.
        g.drawRect(-12.45, -12.0, 24.95, 24.9);
        g.drawRect(-11.0, -10.55, 22.05, 22.0);
    });
    {
        auto def = clip(L, "correctHit");
        // The scale brings the 24.2 by 26.15 text box down to about 17.3 by 18.7, which fits
        // within the frame's 24.95 by 24.9.
        Placement label = at(1, "markerText", "hitbox", -6.4, -7.15, 0.7137, 0.7137);
        def->place(1, label);
        def->place(1, at(2, "markerFrame", "frame"));
    }
    text(L, "penaltyText", 60, 24, QStringLiteral("-100"));
    clip(L, "whitmsg")->place(1, at(1, "penaltyText", "label"));

    // Game page furniture.
    auto container = [&](const std::string& name) {
        clip(L, name)->place(1, at(1, "placeholder", "placeholder"));
    };
    // One symbol serves three instances on the game page: mbg_cont, cont_mc and pcont_mc.
    container("containerClip");
    shape(L, "disc", [](rt::Graphics& g) {
        g.beginFill(0x000000);
        g.drawCircle(0, 0, 31);
    });
    shape(L, "ring", [](rt::Graphics& g) {
        g.beginFill(0x202020);
        // The mask's disc has radius 31, between these two circles, so its edge falls within the
        // band when disc and lens share a centre.
        g.drawCircle(0, 0, 37);
        g.drawCircle(0, 0, 29);
    });
    {
        auto sparkle = clip(L, "sparkle", 16);
        shape(L, "sparkleDot", [](rt::Graphics& g) {
            g.beginFill(0xffee55);
            g.drawCircle(0, -20, 3);
        });
        sparkle->place(1, 16, at(1, "sparkleDot", "dot"));
        // The sparkle ends itself: on its last frame it stops and sends the lens back to frame 1,
        // where no sparkle is placed. The cast lets the script do nothing more when the parent is
        // not a clip.
        sparkle->setScript(16, [](MovieClip& c) {
            c.stop();
            if (auto* lens = dynamic_cast<MovieClip*>(c.parent()))
                lens->gotoAndStop(1);
        });
        auto lens = clip(L, "lensClip", 2);
        lens->place(1, 2, at(1, "ring", "glass"));
        lens->place(2, at(2, "sparkle", "sparkle"));
        stopOnFirst(*lens);
    }
    {
        auto pause = clip(L, "pauseButton", 2);
        pause->place(1, at(1, "roundButton", "face"));
        stopOnFirst(*pause);
        auto mute = clip(L, "muteButton", 2);
        mute->place(1, at(1, "roundButton", "on"));
        // Same depth as the "on" face, so frame 2 puts this one in its place.
        mute->place(2, at(1, "digit", "off"));
        stopOnFirst(*mute);
        clip(L, "walkButton")->place(1, at(1, "roundButton", "face"));
        clip(L, "bannerClip")->place(1, at(1, "banner", "panel"));
    }
    shape(L, "point", [](rt::Graphics& g) {
        g.beginFill(0xffffff);
        g.drawRect(-3.5, -3.5, 7, 7);
    });
    text(L, "clockText", 60, 31.7);
    text(L, "tipText", 128, 20.6);
    shape(L, "tipPanel", [](rt::Graphics& g) {
        g.beginFill(0xffffee);
        g.drawRect(-88.95, -44, 150.45, 38.25);
    });
    {
        auto tip = clip(L, "tipClip");
        tip->place(1, at(1, "tipPanel", "panel"));
        // The text box runs from -77.75 to 50.25 across and from -35 to -14.4 down, inside the
        // panel on all sides.
        tip->place(1, at(2, "tipText", "text_txt", -77.75, -35));
    }
    shape(L, "veil", [](rt::Graphics& g) {
        g.beginFill(0x000000, 0.9);
        // Centred on its own origin, so placing pauseBg at (325, 250) makes it cover the stage
        // exactly.
        g.drawRect(-325, -250, 650, 500);
    });
    {
        clip(L, "resumeButton")->place(1, at(1, "roundButton", "face"));
        auto veil = clip(L, "pauseVeil");
        veil->place(1, at(1, "veil", "veil"));
        veil->place(1, at(2, "resumeButton", "resume_btn"));
    }
    text(L, "instructionText", 300, 80);
    {
        auto instr = clip(L, "instructionClip");
        instr->place(1, at(1, "banner", "panel"));
        // Centres the 300 by 80 text box on the banner, whose origin is its middle.
        instr->place(1, at(2, "instructionText", "_txt", -150, -40));
        clip(L, "rowNumber")->place(1, at(1, "digit", "face"));
    }

    // The root timeline.
    auto root = clip(L, "root", 6);
    root->setLabel(2, "startpage");
    root->setLabel(3, "gamepage");
    root->setLabel(4, "levelUpPage");
    root->setLabel(5, "aboutGame");
    root->setLabel(6, "gameover");
    root->place(2, at(1, "startButton", "start_btn", 325, 400));
    root->place(2, at(2, "focusClip", "dummyFocus", 277.4, -30));
    root->place(5, at(1, "playButton", "ply_btn", 325, 450));
    root->place(6, at(1, "gameOverPage", "gPage", 8.75, 0));

    // The order of these lines is the stacking order: each placement takes the next depth, and a
    // line put in between lifts all that follow. The pause veil comes last to cover the rest, at
    // depth 15 in the earlier engine and 37 in the later one, which adds 22 pieces.
    int d = 1;
    root->place(3, at(d++, "containerClip", "mbg_cont"));
    root->place(3, at(d++, "containerClip", "cont_mc", 0, 0, 1.0010, 1.0012));
    root->place(3, at(d++, "disc", "mask_mc", -223.75, 210.9));
    root->place(3, at(d++, "lensClip", "lens", -222.9, 211.1));
    root->place(3, at(d++, "pauseButton", "pause_btn", 633.7, 488.8));
    root->place(3, at(d++, "muteButton", "mute_btn", 605.6, 486.6));
    root->place(3, at(d++, "containerClip", "pcont_mc", 0, 3));
    root->place(3, at(d++, "point", "refpoint", 5, 483.6));
    root->place(3, at(d++, "clockText", "disptime", 536.25, 477.15));
    root->place(3, at(d++, "walkButton", "walkThrough_mc", 516.7, 488));
    // The messages start outside the 650 by 500 stage and show only once moved. This one is 75
    // high after scaling, so its top edge is at about 735, well below the bottom at 500.
    root->place(3, at(d++, "bannerClip", "levelmsg", 332.6, 772.9, 0.75, 0.75));
    root->place(3, at(d++, "bannerClip", "nxlevelmsg", -468.3, 245.5, 0.75, 0.75));
    root->place(3, at(d++, "tipClip", "tipMsg", 175.6, 618.4, 0.3333, 1.0013));
    root->place(3, at(d++, "bannerClip", "gamecomp", 323, 627.75));
    if (later) {
        root->place(3, at(d++, "bannerClip", "timeOverMsg", -217.45, 255.45, 0.7498, 0.7495));
        root->place(3, at(d++, "instructionClip", "instrMsg", 329.8, -146.5, 0.75, 0.75));
        // These share the names hit1 to hit20 with the scenes' number clips but have the root as
        // parent, so a lookup must start from the right clip. The row runs from x = 17.45 to
        // 399.35.
        for (int n = 1; n <= 20; ++n)
            root->place(3, at(d++, "rowNumber", "hit" + std::to_string(n), 17.45 + (n - 1) * 20.1, 486.25));
    }
    root->place(3, at(d++, "pauseVeil", "pauseBg", 325, 250));

    // Sounds.
    auto music = tone(bgsndMs);
    auto click = tone(clicksndMs);
    L.defineSound("bgsnd", music);
    L.defineSound("clicksnd", click);
    return lib;
}

}  // namespace game::testing
