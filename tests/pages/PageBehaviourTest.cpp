/*
 * Checks how an episode's pages respond to input and what they show, by driving a headless player
 * and reading its display tree back, with no image rendered. A test that needs a page makes its
 * own EpisodePages and calls show() or setUpLevel() before it looks anything up. Pointer moves and
 * presses then go in at stage points, and the outcome is read from focus, button state, text or
 * the object under a point. Movies and symbols are shared by the whole program but players are
 * not, so a test can hide panels or leave the pointer anywhere without affecting the next. The
 * class-symbol tests take clips and sounds directly and show no page.
 */
#include "EpisodePages.h"

#include <ComboBox.h>
#include "MovieBundleWriter.h"

#include <FontTable.h>
#include <Library.h>
#include <SimpleButton.h>
#include <Stage.h>
#include <TextField.h>

#include <gtest/gtest.h>

namespace {

// The name box takes twelve characters and refuses the thirteenth; Backspace takes one back.
TEST(GameOverForm, NameBoxHoldsTwelveCharacters)
{
    EpisodePages pages(5);
    pages.show("gameover");
    auto* name = pages.findAs<rt::TextField>("gPage.name_txt");
    ASSERT_NE(name, nullptr);
    // With both panels hidden, neither can take the press meant for the name box.
    pages.find("gPage.msgBox_mc")->setVisible(false);
    pages.find("gPage.serverMsg")->setVisible(false);
    // The mouse calls take stage points, so a spot 10 units inside the box is converted from the
    // field's own coordinates first.
    const QPointF at = name->localToGlobal(QPointF(10, 10));
    pages.player().mouseDown(at.x(), at.y());
    pages.player().mouseUp(at.x(), at.y());
    ASSERT_EQ(pages.player().stage().focus(), name) << "a press on the box gives it the keys";

    // Five letters, a space and six more characters make exactly twelve, so the X typed after them
    // is the thirteenth. The text must still equal the first twelve: the extra key is dropped and
    // pushes nothing out.
    const QString typed = QStringLiteral("Алиса Smith!");  // twelve, Cyrillic included
    for (QChar c : typed + QStringLiteral("X"))
        pages.player().type(QString(c));
    EXPECT_EQ(name->text(), typed);
    // Key 8 is Backspace and 13 is Enter. They are sent as key presses, not through type(),
    // because they stand for no printable character.
    pages.player().player().keyDown(8, 8);
    EXPECT_EQ(name->text(), typed.left(11));
    pages.player().player().keyDown(13, 13);
    EXPECT_EQ(name->text(), typed.left(11)) << "Enter types nothing";
}

// The page buttons follow the pointer: over look on hover, 10 % smaller while pressed.
TEST(GameOverForm, ButtonsShowOverAndPressedLooks)
{
    EpisodePages pages(5);
    pages.show("gameover");
    pages.find("gPage.msgBox_mc")->setVisible(false);
    pages.find("gPage.serverMsg")->setVisible(false);
    auto* submit = pages.findAs<rt::SimpleButton>("gPage.submit_btn");
    ASSERT_NE(submit, nullptr);
    const QPointF centre = submit->localToGlobal(QPointF(0, 0));
    // The target is compared with the button directly, with no climb through parents: a press on
    // its label must be reported as a press on the button itself.
    EXPECT_EQ(pages.player().player().targetAt(centre), submit) << "the label does not stand in the way";

    pages.player().mouseMove(centre.x(), centre.y());
    EXPECT_EQ(submit->state(), rt::SimpleButton::State::Over);
    auto* hover = dynamic_cast<rt::MovieClip*>(submit->look(rt::SimpleButton::State::Over));
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(hover->totalFrames(), 20);
    // From frame 1, nineteen ticks reach frame 20, so a hover that stopped at its end would
    // already be at rest after twenty. Still playing means it went round.
    pages.tick(20);
    EXPECT_TRUE(hover->isPlaying()) << "the hover loops";

    pages.player().mouseDown(centre.x(), centre.y());
    EXPECT_EQ(submit->state(), rt::SimpleButton::State::Down);
    // look() hands out a look whatever state the button is in, so the Up width can be measured
    // while the button is held down.
    const double up = submit->look(rt::SimpleButton::State::Up)->width();
    EXPECT_NEAR(submit->look(rt::SimpleButton::State::Down)->width() / up, 0.9, 0.01);
    // Releasing over the button leads back to Over, not Up; the pointer has to leave, here to (5,
    // 5), before the plain look returns.
    pages.player().mouseUp(centre.x(), centre.y());
    EXPECT_EQ(submit->state(), rt::SimpleButton::State::Over);
    pages.player().mouseMove(5, 5);
    EXPECT_EQ(submit->state(), rt::SimpleButton::State::Up);
}

// While paused the veil takes every press on the stage: nothing under it can be reached.
TEST(GamePage, PauseVeilTakesEveryPress)
{
    for (int episode : {5, 6, 8}) {
        EpisodePages pages(episode);
        pages.setUpLevel(1, QPointF(320, 240));
        rt::DisplayObject* veil = pages.find("pauseBg");
        // This has to follow setUpLevel(), which leaves the veil hidden.
        veil->setVisible(true);
        // The grid runs x = 1, 28 … 649 and y = 1, 24 … 484, which is 25 by 22 points for an
        // episode.
        for (double x = 1; x < 650; x += 27) {
            for (double y = 1; y < 500; y += 23) {
                // The hit may be a part inside the veil, so the loop climbs parents until it meets
                // the veil. If nothing is hit, or something outside the veil is, the climb ends at
                // null and the assertion fails.
                rt::DisplayObject* o = pages.player().player().targetAt(QPointF(x, y));
                while (o && o != veil)
                    o = o->parent();
                ASSERT_EQ(o, veil) << "episode " << episode << " at (" << x << ", " << y << ")";
            }
        }
        veil->setVisible(false);
        const rt::DisplayObject* pause = pages.find("pause_btn");
        // The button's x and y serve as a stage point without conversion, which holds as long as
        // its parent sits unscaled at the stage origin.
        rt::DisplayObject* o = pages.player().player().targetAt(QPointF(pause->x(), pause->y()));
        while (o && o != pause)
            o = o->parent();
        EXPECT_EQ(o, pause) << "episode " << episode << ": with the veil gone the bar's buttons answer";
    }
}

// Episode 8's strip is drawn over the controls but must not take their presses.
TEST(GamePage, BarButtonsAnswerUnderTheStrip)
{
    EpisodePages pages(8);
    pages.setUpLevel(1, QPointF(320, 240));
    for (const char* name : {"pause_btn", "mute_btn"}) {
        const rt::DisplayObject* button = pages.find(name);
        // Stage y grows downwards, so the probe lies 6 units above the button's origin. As with
        // the veil, the hit may be a part of the button and the climb finds its owner.
        rt::DisplayObject* o = pages.player().player().targetAt(QPointF(button->x(), button->y() - 6));
        while (o && o != button)
            o = o->parent();
        EXPECT_EQ(o, button) << name;
    }
}

// The third bonus code takes the place of one text of the game-over page, per episode.
TEST(GameOverPage, ThirdBonusCodeReplacesItsText)
{
    // The text each place shows when no code stands there.
    const std::map<QString, QString> wording{{QStringLiteral("countryLabel"), QStringLiteral("Country")},
                                             {QStringLiteral("gamesHeadingWord"), QStringLiteral("Other Kelmo Games")},
                                             {QStringLiteral("nameLabel"), QStringLiteral("Your Name")},
                                             {QStringLiteral("scoreLabel"), QStringLiteral("Your Score")},
                                             {QStringLiteral("title"), QStringLiteral("Game Over")},
                                             {QStringLiteral("submit_btn"), QStringLiteral("SUBMIT")},
                                             {QStringLiteral("pAgain_btn"), QStringLiteral("Играть заново")}};
    for (int episode : EpisodePages::episodes()) {
        const zorvik::BonusCode* code =
            EpisodePages::movie(episode).package().codeFor(zorvik::BonusCode::Place::GameOver);
        ASSERT_NE(code, nullptr) << episode;
        // at() throws for a place with no row in the table, so a code put on a new text of this
        // page needs its usual wording added above.
        const QString replaced = wording.at(code->gameOverText);
        const bool congratsTitle = EpisodePages::symbols(episode).layout.gameOver.congratsTitle;
        EpisodePages pages(episode);
        pages.show("gameover");
        const QStringList texts = EpisodePages::textsUnder(*pages.find("gPage"));
        // Joining the texts lets the code count even as part of a longer text. The next check is
        // stricter: QStringList::contains compares whole texts, so the replaced wording may still
        // occur inside another one.
        EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(code->code)) << "episode " << episode;
        EXPECT_FALSE(texts.contains(replaced)) << "episode " << episode;
        // The rest of the page keeps its wording (a congratulating title shows a pun in place of the title).
        for (const QString& kept : {QStringLiteral("SUBMIT"), QStringLiteral("ПЕРЕИГРАТЬ"), QStringLiteral("Country"),
                                    QStringLiteral("Game Over"), QStringLiteral("Message"), QStringLiteral("OK"),
                                    QStringLiteral("Data Send to Server"), QStringLiteral("Please wait"),
                                    QStringLiteral("For more games, log onto")}) {
            // A code on submit_btn, for instance, makes `replaced` "SUBMIT", and that one wording
            // is then left out of the search.
            if (kept != replaced && !(congratsTitle && kept == QLatin1String("Game Over"))) {
                EXPECT_TRUE(texts.contains(kept)) << "episode " << episode << " lacks " << kept.toStdString();
            }
        }
        // The code shows in every look of the button that carries it.
        if (code->gameOverText.endsWith(QLatin1String("_btn"))) {
            auto* button = pages.findAs<rt::SimpleButton>("gPage." + code->gameOverText.toStdString());
            ASSERT_NE(button, nullptr) << "episode " << episode;
            for (auto s : {rt::SimpleButton::State::Up, rt::SimpleButton::State::Over, rt::SimpleButton::State::Down})
                EXPECT_TRUE(EpisodePages::textsUnder(*button->look(s)).contains(code->code)) << "episode " << episode;
        }
    }
}

// The banners' wording per episode, and episode 6's extra messages.
TEST(GamePage, BannersCarryTheirEpisodesWording)
{
    struct Case {
        int episode;
        const char* path;
        const char* text;
    };
    // A row's text must equal one whole text under the object, case included: "completed" for
    // episode 5 would not match episode 6's "COMPLETED".
    const std::vector<Case> cases{
        {5, "levelmsg.level", "LEVEL COMPLETED"}, {5, "nxlevelmsg.nxlevel", "NEXT LEVEL"}, {5, "gamecomp", "completed"},
        {6, "gamecomp", "COMPLETED"},           {6, "timeOverMsg", "TIME OVER"},
        {6, "instrMsg", "You need to finish the level in 5 minutes, as otherwise game will comes to an end."},
        {8, "levelmsg.level", "LEVEL COMPLETED"}, {7, "walkThrough_mc", "?"}, {2, "walkThrough_mc", "Hint"},
        {9, "walkThrough_mc", "?"},
    };
    for (const Case& c : cases) {
        EpisodePages pages(c.episode);
        pages.show("gamepage");
        const rt::DisplayObject* o = pages.find(c.path);
        ASSERT_NE(o, nullptr) << c.episode << " " << c.path;
        EXPECT_TRUE(EpisodePages::textsUnder(*o).contains(QString::fromUtf8(c.text))) << c.episode << " " << c.path;
    }
    EpisodePages eight(8);
    eight.show("gamepage");
    for (const char* banner : {"levelmsg", "nxlevelmsg", "gamecomp"}) {
        for (const char* balloon : {"balloon1", "balloon2"}) {
            // The balloons are searched for at any depth, so the test does not depend on how a
            // banner nests them. The cast gives null both for a missing balloon and for one that
            // is not a MovieClip.
            auto* b = dynamic_cast<rt::MovieClip*>(EpisodePages::findDeep(*eight.find(banner), balloon));
            ASSERT_NE(b, nullptr) << banner << "." << balloon;
            EXPECT_EQ(b->currentFrame(), 1);
        }
    }
}

// The clips the engine makes by class name.
TEST(ClassSymbols, MarkerAndMissMessage)
{
    for (int episode : {5, 6}) {
        EpisodePages pages(episode);
        auto marker = pages.player().player().library().create("correctHit");
        ASSERT_NE(marker, nullptr);
        // Casting to a reference throws if the marker is not a container, while a missing hitbox
        // gives null and is caught below. The field lies inside the marker, which is therefore
        // kept in a local for all the checks.
        auto* hitbox = dynamic_cast<rt::Container&>(*marker).child<rt::TextField>("hitbox");
        ASSERT_NE(hitbox, nullptr);
        EXPECT_EQ(hitbox->text(), QStringLiteral("88"));
        EXPECT_NEAR(marker->width(), 24.95, 0.01) << "the row is spaced by the marker's width";
        EXPECT_NEAR(hitbox->scaleX(), EpisodePages::symbols(episode).layout.game.markerDigitScale, 1e-9);
    }
    EpisodePages pages(5);
    auto miss = pages.player().player().library().create("whitmsg");
    ASSERT_NE(miss, nullptr);
    // Comparing the whole list also proves that the message holds no second text.
    EXPECT_EQ(EpisodePages::textsUnder(*miss), QStringList{QStringLiteral("-100")});
}

// The movie's sound files are kept under the names the engine asks for.
TEST(ClassSymbols, SoundsComeFromTheMovie)
{
    const auto& movie = EpisodePages::movie(5);
    // Built afresh from the movie, apart from the symbols the other tests share.
    const auto symbols = zorvik::EpisodeSymbols::build(movie, zorvik::fonts::FontTable::builtIn());
    const struct { const char* cue; const char* entry; } cases[] = {
        {"bgsnd", "sounds/bgsnd.ogg"}, {"clicksnd", "sounds/clicksnd.ogg"}, {"loaderTune", "sounds/loader.ogg"}};
    for (const auto& c : cases) {
        const QByteArray file = movie.bundle().entry(QString::fromLatin1(c.entry));
        // Without this, a missing entry and a missing sound could pass as two equal empty arrays.
        ASSERT_FALSE(file.isEmpty()) << c.entry;
        EXPECT_EQ(symbols.sounds->bytes(c.cue), file) << c.cue;
    }
    // The file is loader.ogg but its cue is loaderTune, so the file's own name must not work as a
    // cue.
    EXPECT_FALSE(symbols.sounds->has("loader"));
}

// The country list on the page is the runtime's drop-down: the first entry is the selection.
TEST(GameOverForm, CountryListSelectsItsFirstEntry)
{
    EpisodePages pages(5);
    pages.show("gameover");
    auto* combo = pages.findAs<rt::ComboBox>("gPage.countryCombo");
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->selectedItem().isEmpty());
    // Adding to an empty list selects entry 0, and the second addition leaves that selection
    // alone.
    combo->addItem(QStringLiteral("All Countries"));
    combo->addItem(QStringLiteral("Wales"));
    EXPECT_EQ(combo->selectedItem(), QStringLiteral("All Countries"));
    combo->setSelectedIndex(1);
    EXPECT_EQ(combo->selectedItem(), QStringLiteral("Wales"));
    // With two entries the valid indexes are 0 and 1. Index 7 is ignored, so Wales stays selected
    // and the selection is neither cleared nor clamped.
    combo->setSelectedIndex(7);
    EXPECT_EQ(combo->selectedItem(), QStringLiteral("Wales"));
    EXPECT_NEAR(combo->width(), 126.3, 0.5);
}

} // namespace
