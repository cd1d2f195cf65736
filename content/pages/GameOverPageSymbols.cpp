/*
 * Draws the game-over page in code and registers it and its parts as factories in the kit's
 * library. define() registers the wait panel, the message box, the thumbnail holder and, if the
 * layout asks for it, the congratulation clip; the page's factory then creates them by name.
 * Wording and layout are settled once and copied into that factory, which can run after the kit is
 * gone. Children are added back to front: the panels first, the two overlays last.
 */
#include "GameOverPageSymbols.h"

#include "ButtonArt.h"
#include "EpisodeMovie.h"
#include <SimpleButton.h>
#include "SymbolKit.h"

#include <ComboBox.h>
#include <MovieClip.h>
#include <Shape.h>

namespace zorvik {

namespace {

// The page's wording, with the episode's bonus code in place of one text.
struct Wording {
    QString gamesHeading = QStringLiteral("Other Kelmo Games");
    QString title = QStringLiteral("Game Over");
    QString nameLabel = QStringLiteral("Your Name");
    QString scoreLabel = QStringLiteral("Your Score");
    QString countryLabel = QStringLiteral("Country");
    QString submit = QStringLiteral("SUBMIT");
    QString pAgain = QStringLiteral("Играть заново");
    QString replay = QStringLiteral("ПЕРЕИГРАТЬ");

    // Starts from the default texts and replaces at most one. Without a game-over code, or with a
    // text name not listed here, the defaults stand.
    static Wording of(const EpisodePackage& package)
    {
        Wording w;
        const BonusCode* code = package.codeFor(BonusCode::Place::GameOver);
        if (!code)
            return w;
        const QString& where = code->gameOverText;
        // The code takes over the whole text, except in the games heading, where it replaces the
        // middle word alone: code "ABC" gives "Other ABC Games".
        if (where == QLatin1String("title"))
            w.title = code->code;
        else if (where == QLatin1String("submit_btn"))
            w.submit = code->code;
        else if (where == QLatin1String("pAgain_btn"))
            w.pAgain = code->code;
        else if (where == QLatin1String("countryLabel"))
            w.countryLabel = code->code;
        else if (where == QLatin1String("nameLabel"))
            w.nameLabel = code->code;
        else if (where == QLatin1String("scoreLabel"))
            w.scoreLabel = code->code;
        else if (where == QLatin1String("gamesHeadingWord"))
            w.gamesHeading = QStringLiteral("Other ") + code->code + QStringLiteral(" Games");
        return w;
    }
};

// Paints the fixed background into one drawing. Later shapes cover earlier ones, so the order runs
// from the full background through panels and banners to frames and form fields.
void panels(rt::Graphics& g)
{
    // The page background from (−39.2, −3.6), 715 × 550.
    g.beginGradientFill(rt::Graphics::GradientType::Linear, {0x5a5a5a, 0x2a2a2a, 0x111111}, {1, 1, 1}, {0, 120, 255},
                        rt::Graphics::gradientBox(715, 550, M_PI / 2, -39.2, -3.6));
    g.drawRect(-39.2, -3.6, 715, 550);
    g.endFill();
    // The upper panel holds the four game thumbnails, the lower one the score form.
    for (QRectF r : {QRectF(80, 46, 493, 235), QRectF(105, 298, 439, 152)}) {
        g.lineStyle(1, 0xb0b0b0, 1.0);
        g.beginGradientFill(rt::Graphics::GradientType::Linear, {0x8c8c8c, 0x4a4a4a}, {1, 1}, {0, 255},
                            rt::Graphics::gradientBox(r.width(), r.height(), M_PI / 2, r.x(), r.y()));
        g.drawRoundRect(r.x(), r.y(), r.width(), r.height(), 16, 16);
        g.endFill();
    }
    g.lineStyle();
    // The two heading banners, 163 × 23.
    for (QPointF at : {QPointF(247.3, 37.2), QPointF(247.3, 286.2)}) {
        g.lineStyle(1, 0x777777, 1.0);
        g.beginGradientFill(rt::Graphics::GradientType::Linear, {0xffffff, 0xc8c8c8}, {1, 1}, {0, 255},
                            rt::Graphics::gradientBox(163, 23, M_PI / 2, at.x(), at.y()));
        g.drawRoundRect(at.x(), at.y(), 163, 23, 10, 10);
        g.endFill();
    }
    g.lineStyle();
    // The thumbnail frames, black with a thin blue edge, round each 70 × 70 holder.
    for (QPointF at : {QPointF(110.1, 91.95), QPointF(346, 92), QPointF(110.35, 186.05), QPointF(345.6, 186.1)}) {
        g.lineStyle(1, 0x2f7dff, 1.0);
        g.beginFill(0x000000, 1.0);
        // The frame stands out 4.25 px on each side of its holder: 70 + 2 * 4.25 = 78.5.
        g.drawRect(at.x() - 4.25, at.y() - 4.25, 78.5, 78.5);
        g.endFill();
    }
    // Without this reset the white fields would inherit the blue edge of the frames.
    g.lineStyle();
    // The white fields under the form's boxes.
    g.beginFill(0xffffff, 1.0);
    // The name and score texts start at x = 183, 2 px inside these boxes, and end before their
    // right edges: 183 + 109 = 292 against 295.5, and 183 + 70 = 253 against 255.2.
    g.drawRect(181, 321, 114.5, 18.9);
    g.drawRect(181, 359, 74.2, 18.9);
    g.endFill();
}

std::shared_ptr<rt::Sprite> label(const TextMaker& text, const QString& words, const TextStyle& style, QPointF at,
                                  double scale)
{
    auto l = text.label(words, style);
    l->setX(at.x());
    l->setY(at.y());
    l->setScaleX(scale);
    l->setScaleY(scale);
    return l;
}

// A form label ends before its field, however long its wording (a bonus code may stand there).
std::shared_ptr<rt::Sprite> formLabel(const TextMaker& text, const QString& words, QPointF at)
{
    auto l = label(text, words, {QStringLiteral("Avalon"), 11, 0xffffffff}, at, 0.8748);
    // The fields start at 183 and 3 px stay free. A label at 119.5 has 60.5 px; one that is 80 px
    // wide at 0.8748 is narrowed to 0.8748 * 60.5 / 80 = 0.66.
    const double room = 183 - 3 - at.x();
    if (l->width() > room)
        l->setScaleX(l->scaleX() * room / l->width());
    return l;
}

// Changes the object in place and returns it as its base type, so setup that needs the real type
// has to come before this call.
std::shared_ptr<rt::DisplayObject> named(std::shared_ptr<rt::DisplayObject> obj, const char* name, double x, double y)
{
    obj->setName(name);
    obj->setX(x);
    obj->setY(y);
    return obj;
}

// A feed title: wrapped within its box, and cut at the box (two lines) when longer.
std::shared_ptr<rt::TextField> gameName(const TextMaker& text, QSizeF box)
{
    auto t = text.field({QStringLiteral("Arial Black"), 12, 0xffffffff}, box, rt::TextField::Align::Left);
    t->setWordWrap(true);
    return t;
}

// Registers the overlay shown while the score is being sent: a veil, a dark plate, two lines of
// text and a loader.
void defineWaitPanel(SymbolKit& kit)
{
    auto text = kit.text;
    rt::Library& library = kit.library;
    // The lambda runs for each instance, so "cLoader" has to be registered by then, not yet at
    // this point. The library is captured by reference because it stores the factory itself; a
    // shared pointer would form a cycle.
    kit.library.define("gameover.serverMsg", [text, &library] {
        auto c = std::make_shared<rt::MovieClip>();
        auto& g = c->graphics();
        g.beginFill(0x000000, 0.3);
        // The page places this clip at (323.85, 231.35), so the veil runs from about (-120, -90)
        // to (768, 553) and covers the 650 by 500 picture with room to spare.
        g.drawRect(-443.75, -321.8, 887.5, 643.6);
        g.endFill();
        g.beginFill(0x000000, 0.65);
        g.drawRoundRect(-186.5, -87.5, 373, 175, 24, 24);
        g.endFill();
        auto big = text->label(QStringLiteral("Data Send to Server"), {QStringLiteral("Heineken"), 40, 0xffffffff},
                               TextAnchor::Centre);
        big->setY(-42);
        // The plate is 373 px wide, so a caption limited to 350 leaves over 11 px on each side,
        // whatever font stands in.
        if (big->width() > 350)
            big->setScaleX(350 / big->width());
        big->setFilters({rt::Filter::glow(Qt::black, 3, 2), rt::Filter::dropShadow(3, 45, QColor(0, 0, 0, 200), 3)});
        c->addChild(big);
        auto small = text->label(QStringLiteral("Please wait"), {QStringLiteral("Heineken"), 20, 0xffffffff}, TextAnchor::Centre);
        small->setY(10);
        small->setFilters({rt::Filter::glow(Qt::black, 3, 2), rt::Filter::dropShadow(2, 45, QColor(0, 0, 0, 200), 2)});
        c->addChild(small);
        c->addChild(named(library.create("cLoader"), "circleLoader", 3.5, 54.5));
        return c;
    });
}

// Registers the message box. Its text field "msg_txt" starts empty and its button "ok_btn" gets no
// handler here, so both are left to whoever holds the page.
void defineMessageBox(SymbolKit& kit)
{
    auto text = kit.text;
    kit.library.define("gameover.msgBox", [text] {
        auto c = std::make_shared<rt::MovieClip>();
        auto& g = c->graphics();
        // A transparent catcher over the whole stage: while the box is shown it takes the presses.
        g.beginFill(0x000000, 0.0);
        g.drawRect(-324.95, -249.45, 649.9, 498.9);
        g.endFill();
        g.lineStyle(1, 0x999999, 1.0);
        g.beginFill(0x333333, 0.97);
        g.drawRoundRect(-117.5, -45, 235, 90, 10, 10);
        g.endFill();
        g.lineStyle();
        g.beginFill(0x9a9a9a, 1.0);
        g.drawRoundRect(-116.5, -44, 233, 16, 8, 8);
        g.endFill();
        auto title = text->label(QStringLiteral("Message"), {QStringLiteral("Avalon"), 11, 0xffffffff});
        title->setX(-104.45);
        title->setY(-34.45 - 8);
        c->addChild(title);
        auto msg = text->field({QStringLiteral("Arial Black"), 18, 0xffffffff}, QSizeF(290, 28), rt::TextField::Align::Left);
        // At 0.76 the 290 px field is 220.4 px wide and ends at x = 117.35, just inside the
        // plate's edge at 117.5.
        msg->setMatrix(0.76, 0, 0, 0.76, -103.05, -12.35 - 4);
        msg->setName("msg_txt");
        msg->setWordWrap(true);
        // The message face carries Latin letters, blank, comma, hyphen, 0 and 1 only.
        msg->setEmbeddedGlyphs(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ,-01"));
        c->addChild(msg);
        auto ok = ButtonArt::glossy(*text, QSizeF(50, 22), QStringLiteral("OK"), 24);
        // The button's origin is its centre: 38 by 16.7 px after scaling, it reaches x = 101.65
        // and y = 33.4, within the plate.
        ok->setMatrix(0.76, 0, 0, 0.76, 82.65, 25);
        ok->setName("ok_btn");
        c->addChild(ok);
        return c;
    });
}

// Registers the black 70 by 70 square behind a game's thumbnail, with a loader named "cprogress"
// at its middle. Its origin is the top left corner, unlike the centred overlays.
void defineHolder(SymbolKit& kit)
{
    rt::Library& library = kit.library;
    kit.library.define("gameover.holder", [&library] {
        auto c = std::make_shared<rt::MovieClip>();
        c->graphics().beginFill(0x000000, 1.0);
        c->graphics().drawRect(0, 0, 70, 70);
        c->graphics().endFill();
        c->addChild(named(library.create("cLoader"), "cprogress", 35.5, 35));
        return c;
    });
}

// Registers a two-frame clip that stands in for the page title, with a short wording on frame 1
// and a longer one on frame 2.
void defineCongrats(SymbolKit& kit)
{
    auto text = kit.text;
    // Returns a factory rather than a sprite, so the two wordings share one drawing recipe. The
    // words are copied into it because it runs after this function has returned.
    auto pun = [text](const QString& words) {
        return [text, words] {
            auto l = text->label(words, {QStringLiteral("Arial Black"), 24, 0xff000000}, TextAnchor::Centre);
            l->setScaleX(0.5249);
            l->setScaleY(0.5249);
            auto c = decoration();
            c->addChild(l);
            return c;
        };
    };
    kit.library.define("gameover.congrats.short", pun(QStringLiteral("Kelmo-rific!")));
    kit.library.define("gameover.congrats.long", pun(QStringLiteral("Kelmo-tastic, well played!")));
    auto def = kit.clip("gameover.congrats_mc", 2);
    rt::Placement p;
    // Both wordings use depth 1, one per frame; the same placement is reused with just the symbol
    // changed.
    p.depth = 1;
    p.symbol = "gameover.congrats.short";
    def->place(1, p);
    p.symbol = "gameover.congrats.long";
    def->place(2, p);
    // Without the stop the clip would play on to frame 2 by itself. The long wording appears when
    // other code sends the clip there.
    def->setScript(1, [](rt::MovieClip& c) { c.stop(); });
}

} // namespace

void GameOverPageSymbols::define(SymbolKit& kit)
{
    defineWaitPanel(kit);
    defineMessageBox(kit);
    defineHolder(kit);
    // A copy, because the page factory keeps it beyond the life of the kit.
    const GameOverLayout O = kit.layout.gameOver;
    // The page factory tests the same flag before it creates "gameover.congrats_mc", so the two
    // conditions have to stay in step.
    if (O.congratsTitle)
        defineCongrats(kit);

    auto text = kit.text;
    rt::Library& library = kit.library;
    // The bonus code is looked up now, so creating a page later doesn't need the movie.
    const Wording w = Wording::of(kit.movie.package());
    kit.library.define("gameover.gPage", [text, &library, O, w] {
        auto page = std::make_shared<rt::MovieClip>();
        auto back = decoration();
        panels(back->graphics());
        page->addChild(back);

        const TextStyle heading{QStringLiteral("Arial Black"), 24, 0xff000000};
        // The x given here is provisional, as the width is known once the label has been built and
        // scaled. A heading 100 px wide moves to 247.3 + (163 - 100) / 2 = 278.8.
        auto games = label(*text, w.gamesHeading, heading, QPointF(261, 39.7), 0.5249);
        // The heading is centred on its banner whatever its wording.
        games->setX(247.3 + (163 - games->width()) / 2);
        page->addChild(games);
        // The clip takes the title's place, so w.title is drawn in the other branch alone.
        if (O.congratsTitle) {
            page->addChild(named(library.create("gameover.congrats_mc"), "congrats_mc", 324.85, 297.55));
        } else {
            auto title = label(*text, w.title, heading, QPointF(290.8, 288.4), 0.5249);
            title->setX(247.3 + (163 - title->width()) / 2);
            page->addChild(title);
        }

        // The numbering runs clockwise from the top left: 2 is bottom right and 3 bottom left. The
        // gName fields below follow the same order, so iHolder2 belongs with gName2.
        const double holders[4][2] = {{110.1, 91.95}, {346, 92}, {345.6, 186.1}, {110.35, 186.05}};
        for (int i = 0; i < 4; ++i) {
            const std::string name = "iHolder" + std::to_string(i);
            page->addChild(named(library.create("gameover.holder"), name.c_str(), holders[i][0], holders[i][1]));
        }
        page->addChild(named(gameName(*text, QSizeF(130.7, 41.2)), "gName0", 188, 100.5));
        page->addChild(named(gameName(*text, QSizeF(124, 34.9)), "gName1", 428.25, 99.8));
        page->addChild(named(gameName(*text, QSizeF(132.6, 37)), "gName2", 424.95, 195));
        page->addChild(named(gameName(*text, QSizeF(128, 39.8)), "gName3", 193.25, 196));

        page->addChild(formLabel(*text, w.nameLabel, QPointF(119.5, 324 - 2)));
        page->addChild(formLabel(*text, w.scoreLabel, QPointF(119.4, 360.35 - 2)));
        page->addChild(formLabel(*text, w.countryLabel, QPointF(119.45, 398.45 - 2)));

        // The player's name: one line, at most twelve characters.
        auto name = text->field({QStringLiteral("Arial Black"), 12, 0xff000000}, QSizeF(109, 20.9),
                                rt::TextField::Align::Left);
        name->setType(rt::TextField::Type::Input);
        // TextMaker::field() switches selection off, so the input field has to switch it on again.
        name->setSelectable(true);
        name->setMaxChars(12);
        page->addChild(named(name, "name_txt", 183, 321.8 - 1));
        auto score = text->field({QStringLiteral("Arial Black"), 12, 0xff000000}, QSizeF(70, 20.9),
                                 rt::TextField::Align::Center, QStringLiteral("0"));
        page->addChild(named(score, "score_txt", 183, 359.8 - 1));
        auto combo = std::make_shared<rt::ComboBox>(100, 22, text->family(QStringLiteral("Arial Black")), 10);
        // The box is built at 100 by 22 and scaled to about 126 by 18, which also stretches its
        // text a little sideways.
        combo->setScaleX(1.2627);
        combo->setScaleY(0.8333);
        page->addChild(named(combo, "countryCombo", 178.1, 394));

        // Captures by reference, which works because the lambda is called while this page is being
        // built and is not stored.
        auto button = [&](const QString& words, double labelSize, QSizeF size, const Spot& at, const char* nm) {
            auto b = ButtonArt::glossy(*text, size, words, labelSize);
            // The matrix sets scale and position together; a spot is the button's centre, since
            // glossy() draws around its origin.
            b->setMatrix(at.scaleX, 0, 0, at.scaleY, at.x, at.y);
            b->setName(nm);
            page->addChild(b);
        };
        button(w.submit, 24, QSizeF(99.2, 19.7), O.submit, "submit_btn");
        button(w.pAgain, 19, QSizeF(113.2, 19.7), O.pAgain, "pAgain_btn");
        // This button's name comes from the layout, so code looking it up has to use replayName
        // rather than a fixed name.
        button(w.replay, 20, QSizeF(108.3, 19.7), O.replay, O.replayName.c_str());

        // The logo at the right, its caption to the left.
        auto logoClip = std::make_shared<rt::MovieClip>();
        // The plate is a clip of its own inside logoClip, so "logo_mc" takes the button mode
        // without the caption beside it.
        auto logo = std::make_shared<rt::MovieClip>();
        logo->setName("logo_mc");
        auto& g = logo->graphics();
        g.lineStyle(2.5, 0xffffff, 1.0);
        g.beginGradientFill(rt::Graphics::GradientType::Linear, {0x26b6ff, 0x0a4fb3}, {1, 1}, {0, 255},
                            rt::Graphics::gradientBox(120, 56, M_PI / 2, 0, -28));
        g.drawRoundRect(0, -28, 120, 56, 26, 26);
        g.endFill();
        auto word = text->label(QStringLiteral("more\ngames"), {QStringLiteral("Arial Black"), 20, 0xffffffff},
                                TextAnchor::Centre, LineAlign::Centre, 1.0);
        // Half of the 120 px plate, whose left edge lies at the origin.
        word->setX(60);
        logo->addChild(word);
        logo->setButtonMode(true);
        logoClip->addChild(logo);
        auto caption = text->label(QStringLiteral("For more games, log onto"), {QStringLiteral("Arial Black"), 24, 0xff0099ff},
                                   TextAnchor::Centre);
        // Measured while the caption is still unscaled: a width of 280 keeps 0.8 and gives 224 px,
        // while 400 gets 0.625 and ends at 250 px.
        const double captionScale = std::min(0.8, 250 / caption->width());
        caption->setScaleX(captionScale);
        caption->setScaleY(captionScale);
        // Here width() includes the new scale, so this has to follow the scaling. A caption 240 px
        // wide is centred at -128 and ends at -8, just left of the plate.
        caption->setX(-8 - caption->width() / 2);
        caption->setY(10);
        logoClip->addChild(caption);
        logoClip->setMatrix(O.logo.scaleX, 0, 0, O.logo.scaleY, O.logo.x, O.logo.y);
        page->addChild(logoClip);

        // The overlays go in last so that they cover the form and buttons, with the message box
        // above the wait panel.
        page->addChild(named(library.create("gameover.serverMsg"), "serverMsg", 323.85, 231.35));
        page->addChild(named(library.create("gameover.msgBox"), "msgBox_mc", 331.85, 269.1));
        return page;
    });

    kit.library.define("gameover.blackFrame", [] {
        auto s = decoration();
        auto& g = s->graphics();
        g.beginFill(0x000000, 1.0);
        // Both rectangles belong to one fill, so the inner one is cut out as a 650 by 500 window.
        // The black border is 162.5 px wide at the left and right and 125 px at the top and
        // bottom.
        g.drawRect(-162.5, -125, 975, 750);
        g.drawRect(0, 0, 650, 500);
        g.endFill();
        return s;
    });
}

} // namespace zorvik
