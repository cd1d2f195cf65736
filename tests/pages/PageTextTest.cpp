#include "EpisodePages.h"

#include <Library.h>
#include <SimpleButton.h>
#include <Sprite.h>
#include <TextField.h>

#include <QGlyphRun>
#include <QImage>
#include <QRawFont>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// Every text of every page of every episode, as the player sees it: its ink on the stage,
// inside its own box and inside the panel or plate that holds it, in its own face, and clear
// of every other text of the same page.

namespace {

const QRectF kStage(0, 0, 650, 500);
// Ink may reach this far past an edge (antialiasing of an outline lying on the edge).
constexpr double kSlack = 0.5;
// The least room between two texts, in stage px.
constexpr double kGap = 3;

// A text the player reads as one: a field, or the lines of a static text block.
struct ShownText {
    QString words;
    std::string where;
    const rt::DisplayObject* block = nullptr;
    std::vector<const rt::TextField*> fields;
    QRectF ink;  // on the stage
};

bool drawn(const rt::DisplayObject& o)
{
    return o.visible() && o.alpha() > 0 && !o.isMask() && std::abs(o.matrix().determinant()) > 1e-9;
}

std::string pathOf(const rt::DisplayObject& o)
{
    std::string path = o.name().empty() ? std::string("(unnamed)") : o.name();
    for (const rt::DisplayObject* p = o.parent(); p && p->parent(); p = p->parent())
        path = (p->name().empty() ? std::string("_") : p->name()) + "." + path;
    return path;
}

// The texts drawn under `scope`. An unnamed field is a line of its parent's static text; a
// named one is a field the engine writes into and stands alone.
std::vector<ShownText> textsDrawnUnder(const rt::DisplayObject& scope)
{
    std::vector<ShownText> out;
    std::map<const rt::DisplayObject*, size_t> byBlock;
    std::function<void(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& o) {
        if (!drawn(o))
            return;
        if (auto* field = dynamic_cast<const rt::TextField*>(&o)) {
            if (field->shownText().trimmed().isEmpty())
                return;
            const rt::DisplayObject* block = field;
            if (field->name().empty() && field->parent())
                block = field->parent();
            auto [it, added] = byBlock.emplace(block, out.size());
            if (added)
                out.push_back({{}, pathOf(*field), block, {}, {}});
            ShownText& t = out[it->second];
            t.words += (t.words.isEmpty() ? QString() : QStringLiteral("\n")) + field->shownText();
            t.fields.push_back(field);
            t.ink |= field->globalMatrix().mapRect(field->inkBounds());
            return;
        }
        if (auto* c = dynamic_cast<const rt::Container*>(&o)) {
            for (const auto& child : c->children())
                walk(*child);
        }
    };
    walk(scope);
    return out;
}

bool inside(const QRectF& inner, const QRectF& outer)
{
    return outer.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(inner);
}

std::string show(const QRectF& r)
{
    return QStringLiteral("(%1, %2)–(%3, %4)")
        .arg(r.left(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.right(), 0, 'f', 1)
        .arg(r.bottom(), 0, 'f', 1)
        .toStdString();
}

// The panel, plate or key drawn by the clip that holds a text, on the stage; empty when the
// holder draws nothing of its own.
QRectF holderShape(const ShownText& t)
{
    const rt::DisplayObject* holder = t.block->parent();
    auto* sprite = dynamic_cast<const rt::Sprite*>(holder);
    if (!sprite || sprite->graphics().empty())
        return {};
    return sprite->globalMatrix().mapRect(sprite->graphics().bounds());
}

void expectEveryTextReads(const rt::DisplayObject& scope)
{
    const std::vector<ShownText> texts = textsDrawnUnder(scope);
    ASSERT_FALSE(texts.empty()) << "no text drawn under " << pathOf(scope);
    for (const ShownText& t : texts) {
        const std::string what = t.where + " \"" + t.words.toStdString() + "\"";
        EXPECT_TRUE(inside(t.ink, kStage)) << what << " runs off the stage: " << show(t.ink);
        for (const rt::TextField* f : t.fields) {
            EXPECT_TRUE(inside(f->inkBounds(), f->localBounds()))
                << what << " runs out of its box: ink " << show(f->inkBounds()) << " box " << show(f->localBounds());
            // A wrapped text is cut at a line's end, never through a line.
            if (f->wordWrap()) {
                const QRectF whole = f->outline().boundingRect().translated(f->textOrigin());
                EXPECT_TRUE(inside(whole, f->localBounds()))
                    << what << " is cut through a line: ink " << show(whole) << " box " << show(f->localBounds());
            }
            // Each glyph in the face's own stand-in, not one fontconfig picked for a missing glyph.
            for (const QGlyphRun& run : f->glyphRuns()) {
                EXPECT_EQ(run.rawFont().familyName().toStdString(), f->fontFamily().toStdString()) << what;
            }
        }
        const QRectF shape = holderShape(t);
        if (!shape.isEmpty()) {
            EXPECT_TRUE(inside(t.ink, shape)) << what << " runs out of its panel " << show(shape) << ": " << show(t.ink);
        }
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const ShownText& a = texts[i];
            const ShownText& b = texts[j];
            // A copy of the same words just behind (a shadow or a second colour) is one text.
            if (a.words == b.words && QLineF(a.ink.center(), b.ink.center()).length() < 4)
                continue;
            // Texts side by side keep a gap between them.
            const QRectF both = a.ink.adjusted(-kGap / 2, -kGap / 2, kGap / 2, kGap / 2) &
                                b.ink.adjusted(-kGap / 2, -kGap / 2, kGap / 2, kGap / 2);
            EXPECT_TRUE(both.isEmpty() || both.width() * both.height() < 0.25)
                << a.where << " \"" << a.words.toStdString() << "\" " << show(a.ink) << " touches " << b.where << " \""
                << b.words.toStdString() << "\" " << show(b.ink);
        }
    }
}

void hideBanners(EpisodePages& pages)
{
    for (const char* name : {"levelmsg", "nxlevelmsg", "gamecomp", "timeOverMsg", "instrMsg", "tipMsg", "pauseBg"}) {
        if (auto* o = pages.find(name))
            o->setVisible(false);
    }
}

// The game page in play, with one of its overlays brought where the engine shows it.
rt::DisplayObject* gamePage(EpisodePages& pages)
{
    pages.setUpLevel(1, QPointF(300, 200));
    hideBanners(pages);
    pages.findAs<rt::TextField>("disptime")->setText(QStringLiteral("04:59"));
    return &pages.root();
}

rt::DisplayObject* banner(EpisodePages& pages, const char* name, std::optional<double> x, std::optional<double> y)
{
    gamePage(pages);
    rt::DisplayObject* b = pages.find(name);
    if (!b)
        return nullptr;
    b->setVisible(true);
    if (x)
        b->setX(*x);
    if (y)
        b->setY(*y);
    return b;
}

// As the engine's tip does: the panel at the button, `width` wide.
rt::DisplayObject* tip(EpisodePages& pages, const char* button, const QString& words, double width)
{
    gamePage(pages);
    const rt::DisplayObject* at = pages.find(button);
    if (!at)
        return nullptr;
    rt::DisplayObject* t = pages.find("tipMsg");
    t->setVisible(true);
    pages.findAs<rt::TextField>("tipMsg.text_txt")->setText(words);
    t->setX(at->x());
    t->setY(at->y());
    t->setWidth(width);
    return t;
}

// The game-over page as its controller leaves it once the feed has arrived.
rt::DisplayObject* gameOverPage(EpisodePages& pages)
{
    pages.show("gameover");
    pages.tick(1);
    pages.find("gPage.msgBox_mc")->setVisible(false);
    pages.find("gPage.serverMsg")->setScaleX(0);
    pages.find("gPage.serverMsg")->setScaleY(0);
    pages.findAs<rt::TextField>("gPage.score_txt")->setText(QStringLiteral("1234567"));
    pages.findAs<rt::TextField>("gPage.name_txt")->setText(QStringLiteral("WWWWWWWWWWWW"));
    pages.showFeedTitles(EpisodePages::longFeedTitles());
    return pages.find("gPage");
}

rt::DisplayObject* message(EpisodePages& pages, const QString& words)
{
    gameOverPage(pages);
    pages.find("gPage.msgBox_mc")->setVisible(true);
    pages.findAs<rt::TextField>("gPage.msgBox_mc.msg_txt")->setText(words);
    return pages.find("gPage.msgBox_mc");
}

// Relative luminance (0 black … 1 white) and the contrast of two colours (1 … 21).
double luminance(const QColor& c)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The mean colour of an image over a stage rectangle (the image is the stage at 1:1).
QColor meanColour(const QImage& image, const QRectF& stageRect)
{
    const QRect r = stageRect.toAlignedRect() & image.rect();
    double red = 0, green = 0, blue = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.redF();
            green += c.greenF();
            blue += c.blueF();
        }
    }
    const double n = std::max(1, r.width() * r.height());
    return QColor::fromRgbF(float(red / n), float(green / n), float(blue / n));
}

// The texts of the game page's bar stand out of what lies behind them.
void expectBarTextsContrast(EpisodePages& pages)
{
    const std::vector<ShownText> texts = textsDrawnUnder(pages.root());
    for (const ShownText& t : texts) {
        for (const rt::TextField* f : t.fields)
            const_cast<rt::TextField*>(f)->setVisible(false);
    }
    const QImage behind = pages.player().render(QSize(650, 500));
    for (const ShownText& t : texts) {
        for (const rt::TextField* f : t.fields)
            const_cast<rt::TextField*>(f)->setVisible(true);
    }
    for (const ShownText& t : texts) {
        if (t.ink.top() < 465)
            continue;
        const QColor back = meanColour(behind, t.ink);
        const QColor ink = t.fields.front()->textColor();
        // A translucent text is seen blended with what is behind it.
        const double a = ink.alphaF();
        const QColor seen = QColor::fromRgbF(float(a * ink.redF() + (1 - a) * back.redF()),
                                             float(a * ink.greenF() + (1 - a) * back.greenF()),
                                             float(a * ink.blueF() + (1 - a) * back.blueF()));
        EXPECT_GE(contrast(seen, back), 3.0) << t.where << " \"" << t.words.toStdString() << "\" in "
                                              << seen.name().toStdString() << " on " << back.name().toStdString();
    }
}

// The number markers' digits stand in the middle of their frames.
void expectMarkerDigitsCentred(EpisodePages& pages)
{
    const auto* row = pages.findAs<rt::Container>("pcont_mc");
    int markers = 0;
    for (const auto& marker : row->children()) {
        const auto* clip = dynamic_cast<const rt::Container*>(marker.get());
        const auto* hitbox = clip ? clip->child<rt::TextField>("hitbox") : nullptr;
        if (!hitbox)
            continue;
        ++markers;
        const QPointF digits = hitbox->globalMatrix().mapRect(hitbox->inkBounds()).center();
        const QPointF frame = marker->getBounds(nullptr).center();
        EXPECT_NEAR(digits.x(), frame.x(), 0.75) << "marker " << hitbox->text().toStdString();
        EXPECT_NEAR(digits.y(), frame.y(), 0.75) << "marker " << hitbox->text().toStdString();
    }
    // Episode 6 has its own row of numbers instead of markers.
    EXPECT_EQ(markers, pages.find("hit1") ? 0 : 20);
}

// The rules stand in the middle of the panel that holds them.
void expectRulesCentredOnTheirPanel(EpisodePages& pages)
{
    const std::vector<ShownText> texts = textsDrawnUnder(pages.root());
    const ShownText* rules = nullptr;
    for (const ShownText& t : texts) {
        if (!rules || t.fields.size() > rules->fields.size())
            rules = &t;
    }
    ASSERT_NE(rules, nullptr);
    ASSERT_GE(rules->fields.size(), 5u) << rules->words.toStdString();
    const QRectF panel = holderShape(*rules);
    ASSERT_FALSE(panel.isEmpty()) << "the rules stand on a panel";
    EXPECT_NEAR(rules->ink.center().x(), panel.center().x(), 4) << show(rules->ink) << " on " << show(panel);
}

struct PageCase {
    const char* name;
    // Brings the page to the state looked at; null when the episode has no such page.
    std::function<rt::DisplayObject*(EpisodePages&)> open;
    // What else this page must show of its texts.
    std::function<void(EpisodePages&)> more = {};
};

const std::vector<PageCase>& pageCases()
{
    static const std::vector<PageCase> cases{
        {"start page", [](EpisodePages& p) { p.show("startpage"); return &p.root(); }},
        {"about page", [](EpisodePages& p) { p.show("aboutGame"); return &p.root(); }, expectRulesCentredOnTheirPanel},
        {"game page", gamePage,
         [](EpisodePages& p) {
             expectMarkerDigitsCentred(p);
             expectBarTextsContrast(p);
         }},
        {"pause tip", [](EpisodePages& p) { return tip(p, "pause_btn", QStringLiteral("Pause"), 50); }},
        {"mute tip", [](EpisodePages& p) { return tip(p, "mute_btn", QStringLiteral("Mute"), 50); }},
        {"walkthrough tip", [](EpisodePages& p) { return tip(p, "walkThrough_mc", QStringLiteral("WalkThrough"), 100); }},
        {"level completed", [](EpisodePages& p) { return banner(p, "levelmsg", {}, 250); }},
        {"next level", [](EpisodePages& p) { return banner(p, "nxlevelmsg", 375, {}); }},
        {"game completed", [](EpisodePages& p) { return banner(p, "gamecomp", {}, 250); }},
        {"time over", [](EpisodePages& p) { return banner(p, "timeOverMsg", 375, {}); }},
        {"instructions",
         [](EpisodePages& p) {
             rt::DisplayObject* m = banner(p, "instrMsg", {}, 250);
             if (m) {
                 m->setScaleX(1);
                 m->setScaleY(1);
                 // The longer of the two wordings (the third level's).
                 p.findAs<rt::TextField>("instrMsg._txt")
                     ->setText(QStringLiteral("You need to finish the level in 2 minutes, as otherwise game will comes to an end."));
             }
             return m;
         }},
        {"paused",
         [](EpisodePages& p) {
             gamePage(p);
             p.find("pauseBg")->setVisible(true);
             return p.find("pauseBg");
         }},
        {"game over with a feed of long titles", gameOverPage},
        {"message: no name", [](EpisodePages& p) { return message(p, QStringLiteral("Enter your name")); }},
        {"message: no country", [](EpisodePages& p) { return message(p, QStringLiteral("Select your country")); }},
        {"wait panel",
         [](EpisodePages& p) {
             gameOverPage(p);
             p.find("gPage.serverMsg")->setScaleX(1);
             p.find("gPage.serverMsg")->setScaleY(1);
             return p.find("gPage.serverMsg");
         }},
        {"loading box",
         [](EpisodePages& p) {
             p.show("levelUpPage");
             p.player().player().runHandler([&p] {
                 auto box = p.player().player().library().create("LoadingBox");
                 box->setName("box");
                 p.root().addChild(box);
             });
             p.tick(2);
             return p.find("box");
         }},
    };
    return cases;
}

class EveryPage : public ::testing::TestWithParam<int> {};

TEST_P(EveryPage, EachTextReadsOnTheStageInsideItsBoxAndClearOfTheOthers)
{
    for (const PageCase& c : pageCases()) {
        SCOPED_TRACE(c.name);
        EpisodePages pages(GetParam());
        rt::DisplayObject* scope = c.open(pages);
        if (!scope)
            continue;
        expectEveryTextReads(*scope);
        if (c.more)
            c.more(pages);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryPage, ::testing::ValuesIn(EpisodePages::episodes()),
                         [](const ::testing::TestParamInfo<int>& info) { return "episode" + std::to_string(info.param); });

} // namespace
