/*
 * Each test builds its own EpisodePages for one episode, shows a page by name and then looks up
 * display objects on it by dotted path, so no state passes from one test to the next. A page has
 * to be shown before anything on it is looked up, and a pointer found on it is good only until
 * another page is shown. The parameterised tests run once per episode and check names, frame
 * states and re-entry. The placement tests compare chosen episodes with fixed numbers.
 */
#include "EpisodePages.h"

#include <TextField.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Names = std::vector<std::string>;

// Read from the episode's package rather than from a list kept here, so the expectations follow
// the package data.
bool hasWalkThrough(int episode)
{
    return EpisodePages::movie(episode).package().options.walkThrough;
}

// The later engine looks up the level's messages, the fixed number row and its own replay button.
bool laterEngine(int episode)
{
    return EpisodePages::movie(episode).package().engine == zorvik::EpisodePackage::Engine::Later;
}

// The parameter is the episode number. The fixture holds no pages itself: each test makes its own
// from GetParam().
class EveryEpisode : public ::testing::TestWithParam<int> {};

// Gives each run a readable suffix, such as "episode5" for 5. Googletest needs these to be unique
// and made of letters, digits or underscores.
std::string episodeName(const ::testing::TestParamInfo<int>& info)
{
    return "episode" + std::to_string(info.param);
}

// What the engine looks up on each page, by dotted path from the root.
TEST_P(EveryEpisode, EachPageHasEveryNameTheEngineLooksUp)
{
    const int ep = GetParam();
    EpisodePages pages(ep);

    pages.show("startpage");
    for (const char* name : {"start_btn", "dummyFocus"})
        EXPECT_NE(pages.find(name), nullptr) << name;
    pages.show("aboutGame");
    EXPECT_NE(pages.find("ply_btn"), nullptr);
    EXPECT_EQ(pages.find("start_btn"), nullptr) << "the start page's clips leave with their frame";

    pages.show("gamepage");
    // A dotted entry tests the whole chain: "pauseBg.resume_btn" is found only if the button sits
    // inside pauseBg.
    Names game{"mbg_cont", "cont_mc", "mask_mc", "lens", "pause_btn", "mute_btn", "pcont_mc", "refpoint",
               "disptime", "levelmsg.level", "nxlevelmsg.nxlevel", "gamecomp", "tipMsg.text_txt",
               "pauseBg.resume_btn"};
    if (hasWalkThrough(ep))
        game.push_back("walkThrough_mc");
    if (laterEngine(ep)) {
        for (const char* name : {"timeOverMsg", "instrMsg._txt"})
            game.push_back(name);
        for (int n = 1; n <= 20; ++n)
            game.push_back("hit" + std::to_string(n));
    }
    // EXPECT rather than ASSERT, so one run reports all the missing names and not just the first.
    for (const auto& name : game)
        EXPECT_NE(pages.find(name), nullptr) << name;
    // The loop above proves only presence. This also fails when an episode without the option has
    // the button.
    EXPECT_EQ(pages.find("walkThrough_mc") != nullptr, hasWalkThrough(ep));
    EXPECT_NE(EpisodePages::findDeep(pages.root(), "logo_mc"), nullptr);
    for (const char* field : {"disptime", "tipMsg.text_txt"})
        EXPECT_NE(pages.findAs<rt::TextField>(field), nullptr) << field;
    // The containers hold only their placeholder: the engine's content goes after it.
    for (const char* box : {"mbg_cont", "cont_mc", "pcont_mc"})
        EXPECT_EQ(pages.findAs<rt::Container>(box)->numChildren(), 1) << box;

    pages.show("gameover");
    Names over{"gPage.gName0", "gPage.gName1", "gPage.gName2", "gPage.gName3", "gPage.name_txt",
               "gPage.score_txt", "gPage.countryCombo", "gPage.submit_btn", "gPage.pAgain_btn",
               "gPage.serverMsg.circleLoader", "gPage.msgBox_mc.msg_txt", "gPage.msgBox_mc.ok_btn"};
    // The replay button has one name per engine. The check after the loop makes sure the other
    // engine's name is absent.
    over.push_back(laterEngine(ep) ? "gPage.tryAgain_btn" : "gPage.tAgain_btn");
    if (EpisodePages::symbols(ep).layout.gameOver.congratsTitle)
        over.push_back("gPage.congrats_mc");
    for (int i = 0; i < 4; ++i)
        over.push_back("gPage.iHolder" + std::to_string(i) + ".cprogress.c18");
    for (const auto& name : over)
        EXPECT_NE(pages.find(name), nullptr) << name;
    EXPECT_EQ(pages.find(laterEngine(ep) ? "gPage.tAgain_btn" : "gPage.tryAgain_btn"), nullptr);
    EXPECT_NE(EpisodePages::findDeep(*pages.find("gPage"), "logo_mc"), nullptr);
    for (const char* field : {"gPage.gName0", "gPage.name_txt", "gPage.score_txt", "gPage.msgBox_mc.msg_txt"})
        EXPECT_NE(pages.findAs<rt::TextField>(field), nullptr) << field;
    EXPECT_EQ(pages.findAs<rt::TextField>("gPage.score_txt")->text(), QStringLiteral("0"));
}

// The frames the engine reads state from: pause_btn and mute_btn, the lens, the circle clips.
TEST_P(EveryEpisode, TwoFrameClipsStandStoppedOnTheirFirstFrame)
{
    EpisodePages pages(GetParam());
    pages.show("gamepage");
    // An odd number of ticks matters: a two-frame clip left playing would go 1, 2, 1, 2 and end on
    // frame 2, while a stopped one still reads 1.
    pages.tick(3);
    for (const char* name : {"pause_btn", "mute_btn", "lens"}) {
        auto* clip = pages.findAs<rt::MovieClip>(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->totalFrames(), 2) << name;
        EXPECT_EQ(clip->currentFrame(), 1) << name;
        EXPECT_GT(clip->numChildren(), 0) << name;
    }
    auto* pause = pages.findAs<rt::MovieClip>("pause_btn");
    auto* mute = pages.findAs<rt::MovieClip>("mute_btn");
    pages.player().player().runHandler([&] {
        pause->gotoAndStop(2);
        mute->gotoAndStop(2);
    });
    pages.tick(2);
    EXPECT_EQ(pause->currentFrame(), 2);
    EXPECT_EQ(pause->numChildren(), 0) << "a paused game shows no pause button";
    EXPECT_EQ(mute->currentFrame(), 2);
    EXPECT_GT(mute->numChildren(), 0) << "the sound-off look is still a button";
    // Both looks of the sound button take the press.
    pages.find("pauseBg")->setVisible(false);
    // pauseBg is visible when the page is entered, so it is hidden first lest it take the press.
    // The button's x and y serve as stage coordinates because it is a direct child of the root.
    auto* target = pages.player().player().targetAt(QPointF(mute->x(), mute->y()));
    EXPECT_EQ(target, mute);

    pages.show("gameover");
    pages.tick(3);
    auto* ring = pages.findAs<rt::MovieClip>("gPage.iHolder0.cprogress");
    EXPECT_EQ(ring->totalFrames(), 2);
    EXPECT_EQ(ring->currentFrame(), 1);
    EXPECT_EQ(ring->numChildren(), 18);
}

// Every visit of a page makes its clips anew; the level-up frame holds nothing.
TEST_P(EveryEpisode, EnteringAPageAgainMakesFreshClips)
{
    EpisodePages pages(GetParam());
    pages.show("gamepage");
    // A weak pointer does not keep the clip alive, so its expiry later proves that the old clip
    // was destroyed and not merely taken off the page.
    std::weak_ptr<rt::DisplayObject> lens = pages.find("lens")->sharedFromThis();
    // The text and the y set here are marks that must be gone after re-entry. The field is looked
    // up again then, since this pointer belongs to the first visit.
    auto* clock = pages.findAs<rt::TextField>("disptime");
    clock->setText(QStringLiteral("04:59"));
    pages.find("levelmsg")->setY(250);

    pages.show("levelUpPage");
    EXPECT_EQ(pages.root().numChildren(), 0);
    pages.show("gamepage");
    EXPECT_TRUE(lens.expired());
    EXPECT_NE(pages.find("lens"), nullptr);
    EXPECT_TRUE(pages.findAs<rt::TextField>("disptime")->text().isEmpty());
    EXPECT_NE(pages.find("levelmsg")->y(), 250);
    EXPECT_TRUE(pages.find("pauseBg")->visible());
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryEpisode, ::testing::ValuesIn(EpisodePages::episodes()), episodeName);

// Positions and scales the engine moves from or reads, per episode.
struct Spot {
    int episode;
    const char* page;
    const char* path;
    // Relative to the parent, not the stage: in episode 5 countryCombo's 178.1 inside gPage,
    // itself at 8.75, puts it 186.85 from the root's origin.
    double x, y, scaleX, scaleY;
};

TEST(PagePlacement, KeyPiecesStandWhereTheLayoutPutsThem)
{
    // Some pieces start off the 650 by 500 stage: levelmsg waits below it at y 772.9, instrMsg
    // above it at -146.5.
    const std::vector<Spot> spots{
        {5, "gamepage", "mask_mc", -223.75, 210.9, 0.6996, 0.7055},
        {5, "gamepage", "lens", -222.9, 211.1, 0.3802, 0.3834},
        {5, "gamepage", "cont_mc", 0, 0, 1.0010, 1.0012},
        {5, "gamepage", "pause_btn", 633.7, 488.8, 1, 1},
        {5, "gamepage", "refpoint", 5, 483.6, 1, 1},
        {5, "gamepage", "levelmsg", 332.6, 772.9, 0.75, 0.75},
        {5, "gamepage", "tipMsg", 175.6, 618.4, 0.3333, 1.0013},
        {5, "gamepage", "pauseBg", 325.1, 251.4, 1.05, 1.05},
        {8, "gamepage", "mask_mc", -141.35, 232, 0.6996, 0.7055},
        {8, "gamepage", "pcont_mc", -1, 3, 1, 1},
        {8, "gamepage", "gamecomp", 337.9, 1142.4, 0.64, 0.64},
        {6, "gamepage", "lens", -278.6, 205, 0.4490, 0.4528},
        {6, "gamepage", "refpoint", 4, 486.6, 0.8333, 0.8333},
        {6, "gamepage", "hit10", 171.3, 486.8, 1, 1},
        {6, "gamepage", "instrMsg", 329.8, -146.5, 0.7498, 0.7495},
        {6, "gamepage", "pauseBg", 326.45, 245.1, 1, 1},
        {4, "gamepage", "disptime", 521.25, 477.15, 1, 1},
        {2, "gamepage", "walkThrough_mc", 516.8, 488.15, 0.99, 0.99},
        {9, "startpage", "start_btn", 582.1, 471.4, 1, 1},
        {5, "startpage", "dummyFocus", 277.4, -30, 1, 1},
        {4, "aboutGame", "ply_btn", 562.1, 427.85, 0.5599, 0.5599},
        {5, "gameover", "gPage", 8.75, 0, 1, 1},
        {6, "gameover", "gPage", 0.05, -20, 1, 1},
        {5, "gameover", "gPage.countryCombo", 178.1, 394, 1.2627, 0.8333},
        {6, "gameover", "gPage.tryAgain_btn", 458.25, 385.6, 1.14, 0.9724},
        {7, "gameover", "gPage.serverMsg.circleLoader", 3.5, 54.5, 1, 1},
    };
    for (const Spot& s : spots) {
        EpisodePages pages(s.episode);
        pages.show(s.page);
        const rt::DisplayObject* o = pages.find(s.path);
        // ASSERT, because the pointer is used next. A missing path therefore ends the test before
        // the remaining spots are checked.
        ASSERT_NE(o, nullptr) << s.episode << " " << s.path;
        // The tolerance covers floating-point rounding only, so even a shift of 0.01 fails.
        EXPECT_NEAR(o->x(), s.x, 1e-6) << s.episode << " " << s.path;
        EXPECT_NEAR(o->y(), s.y, 1e-6) << s.episode << " " << s.path;
        EXPECT_NEAR(o->scaleX(), s.scaleX, 1e-6) << s.episode << " " << s.path;
        EXPECT_NEAR(o->scaleY(), s.scaleY, 1e-6) << s.episode << " " << s.path;
    }
}

// The tip panel spans −88.95 … 61.5 unscaled, so the engine's `width` = 50 gives 50 px.
TEST(PagePlacement, TipPanelWidthMatchesTheEnginesArithmetic)
{
    EpisodePages pages(5);
    pages.show("gamepage");
    rt::DisplayObject* tip = pages.find("tipMsg");
    // Filters and the layout's own x scale of 0.3333 are cleared first, so the panel is measured
    // by itself.
    tip->setFilters({});
    tip->setScaleX(1);
    // 61.5 + 88.95 = 150.45. This is held tighter than the edges below, because the scale is
    // worked out from it.
    EXPECT_NEAR(tip->width(), 150.45, 0.01);
    const QRectF box = tip->getBounds(tip);
    EXPECT_NEAR(box.left(), -88.95, 0.51);
    EXPECT_NEAR(box.top(), -44, 0.51);
    EXPECT_NEAR(box.bottom(), -5.75, 0.51);
    // Setting the width changes the scale: 50 / 150.45 is about 0.3323, so a wider panel would end
    // up with a smaller scale.
    tip->setWidth(50);
    EXPECT_NEAR(tip->scaleX(), 50 / 150.45, 1e-3);
}

} // namespace
