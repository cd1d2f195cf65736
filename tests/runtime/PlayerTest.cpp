/*
 * Drives players without a window to check lookup by instance path, cursor reports, load events
 * and random sequences. The fixture loads an empty root clip and then hangs a small named tree
 * under it; tests that need other settings build their own player, because settings are given at
 * construction.
 */
#include "Library.h"
#include "MovieClip.h"
#include "Sprite.h"
#include "testing/HeadlessPlayer.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

// root ⊃ page ("gPage", a button-mode panel 0..100) ⊃ score_txt
struct PageMovie : ::testing::Test {
    HeadlessPlayer h;
    std::shared_ptr<Sprite> page = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> score = std::make_shared<Sprite>();

    void SetUp() override
    {
        // Loading comes first because it creates the root that page is added to below.
        h.load(nullptr, [](Player&) { return std::make_shared<MovieClip>(); });
        page->setName("gPage");
        page->graphics().beginFill(0x000000);
        page->graphics().drawRect(0, 0, 100, 100);
        score->setName("score_txt");
        page->addChild(score);
        h.player().root()->addChild(page);
    }
};

}  // namespace

TEST_F(PageMovie, FindsObjectsByDottedInstancePath)
{
    // A path starts among the root's children and goes down one name at a time, so score_txt alone
    // finds nothing: it is a child of gPage, not of the root.
    EXPECT_EQ(h.find("gPage"), page.get());
    EXPECT_EQ(h.find("gPage.score_txt"), score.get());
    EXPECT_EQ(h.find("root1.gPage"), page.get());  // from the stage
    EXPECT_EQ(h.find("gPage.nothing"), nullptr);
    EXPECT_EQ(h.find("score_txt"), nullptr);
}

TEST_F(PageMovie, CursorFollowsButtonModeAndHiding)
{
    std::vector<CursorShape> seen;
    h.player().setCursorHandler([&](CursorShape c) { seen.push_back(c); });
    h.mouseMove(50, 50);
    EXPECT_EQ(h.player().cursor(), CursorShape::Arrow);
    page->setButtonMode(true);
    h.advanceFrames(1);  // what lies under a still pointer is looked at every frame
    EXPECT_EQ(h.player().cursor(), CursorShape::Hand);
    h.player().setPointerHidden(true);
    h.mouseMove(300, 300);
    h.player().setPointerHidden(false);
    // The handler hears changes only: the first arrow is not reported, nor is the move to (300,
    // 300) while hidden. Showing the pointer again reports the arrow, as that point is off the 100
    // by 100 panel.
    EXPECT_EQ(seen, (std::vector<CursorShape>{CursorShape::Hand, CursorShape::Hidden, CursorShape::Arrow}));
}

TEST_F(PageMovie, LoadProgressAndCompletionArriveAtTheFirstAdvance)
{
    MovieSettings settings;
    settings.bytesTotal = 1780303;
    HeadlessPlayer movie(settings);
    std::vector<std::string> log;
    movie.load(nullptr, [&](Player& p) {
        auto root = std::make_shared<MovieClip>();
        auto note = [&log](Event& e) {
            log.push_back(e.type + " " + std::to_string(int(e.bytesLoaded)) + "/" + std::to_string(int(e.bytesTotal)));
        };
        // The listeners are added while the root is being made, inside load, so they are in place
        // before the first advance sends the events.
        p.loaderInfo().addEventListener(Event::PROGRESS, ListenerKey::token(&log, 1), note);
        p.loaderInfo().addEventListener(Event::COMPLETE, ListenerKey::token(&log, 2), note);
        return root;
    });
    EXPECT_TRUE(log.empty());
    movie.advance(0);
    EXPECT_EQ(log, (std::vector<std::string>{"progress 1780303/1780303", "complete 1780303/1780303"}));
}

// A program builds its player without a seed and gets a fresh Math.random sequence at every
// start; a seed, and the harness's fixed one, repeat a run.
TEST(MathRandom, NoSeedDrawsAFreshSequenceAtEveryStartAndASeedRepeatsOne)
{
    // Each call moves the player's generator on by four numbers, so each player is drawn from
    // once, at its start.
    auto draws = [](Player& player) {
        std::vector<double> v;
        for (int i = 0; i < 4; ++i)
            v.push_back(player.random().next());
        return v;
    };
    HeadlessPlayer harness, again;
    EXPECT_EQ(draws(harness.player()), draws(again.player()));
    Player first, second;  // as the programs make theirs
    EXPECT_NE(draws(first), draws(second));
    MovieSettings seeded;
    seeded.seed = 42;
    Player third(seeded), fourth(seeded);
    EXPECT_EQ(draws(third), draws(fourth));
}
