/*
 * Checks the easing curves on their own, then as the player's tweens apply them to display
 * objects. The tween cases share a fixture with a fresh player and a banner under its root; each
 * starts a tween, advances the player's clock and reads the property back. Time moves in ticks of
 * 1/24 second, so twelve frames are half of a one-second tween.
 */
#include "MovieClip.h"
#include "Shape.h"
#include "Sprite.h"
#include "testing/HeadlessPlayer.h"

#include <gtest/gtest.h>

using namespace rt;

TEST(Ease, CurvesAtAFewPoints)
{
    // The back curves mirror each other, out(t) = 1 - in(1 - t): in dips to -0.0876975 at 0.5
    // where out peaks at 1.0876975, and in at 0.2 pairs with out at 0.8.
    const struct {
        const char* name;
        EaseFunction ease;
        double t, expected;
    } cases[] = {
        {"linear", &Ease::linear, 0.25, 0.25},
        {"quad out", &Ease::quadOut, 0.5, 0.75},
        {"quad out", &Ease::quadOut, 0.25, 0.4375},
        {"back in dips below the start", &Back::easeIn, 0.5, -0.0876975},
        {"back in", &Back::easeIn, 0.2, -0.0464506},
        {"back out overshoots the end", &Back::easeOut, 0.5, 1.0876975},
        {"back out", &Back::easeOut, 0.8, 1.0464506},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.ease(c.t), c.expected, 1e-4) << c.name << " at " << c.t;
    for (EaseFunction e : {&Ease::linear, &Ease::quadOut, &Back::easeIn, &Back::easeOut}) {
        EXPECT_NEAR(e(0), 0, 1e-12);
        EXPECT_NEAR(e(1), 1, 1e-12);
    }
}

namespace {
struct Tweening : ::testing::Test {
    HeadlessPlayer h;
    std::shared_ptr<Shape> banner = std::make_shared<Shape>();
    void SetUp() override
    {
        h.load(nullptr, [](Player&) { return std::make_shared<MovieClip>(); });
        h.player().root()->addChild(banner);
    }
};
}  // namespace

TEST_F(Tweening, MovesInSchedulerSecondsFromTheValuesAtItsStart)
{
    banner->setX(10);
    banner->setAlpha(0);
    h.player().tweens().to(banner.get(), 1.0, {.x = 110, .alpha = 1, .ease = &Ease::linear});
    h.advanceFrames(12);  // half a second
    EXPECT_NEAR(banner->x(), 60, 1e-9);
    EXPECT_NEAR(banner->alpha(), 0.5, 1e-9);
    h.advanceFrames(12);
    EXPECT_DOUBLE_EQ(banner->x(), 110);
    EXPECT_FALSE(h.player().tweens().isTweening(banner.get()));

    // The default ease is quadratic out; back out overshoots on the way.
    h.player().tweens().to(banner.get(), 1.0, {.y = 100});
    h.advanceFrames(6);
    EXPECT_NEAR(banner->y(), 43.75, 1e-9);
    // This starts from the current 43.75, so the span is 156.25; halfway, the overshoot puts y
    // near 213.7, already past 200.
    h.player().tweens().to(banner.get(), 1.0, {.y = 200, .ease = &Back::easeOut});
    h.advanceFrames(12);
    EXPECT_NEAR(banner->y(), 43.75 + 156.25 * 1.0876975, 1e-4);
}

TEST_F(Tweening, ANewTweenReplacesTheRunningOneWhoseCompletionNeverFires)
{
    int firstDone = 0, secondDone = 0;
    h.player().tweens().to(banner.get(), 1.3, {.x = 380, .onComplete = [&] { ++firstDone; }});
    // About 77% of the time gives roughly 95% of the way under quadratic out, so x is near 360.
    h.advance(1000);
    const double cutAt = banner->x();
    EXPECT_GT(cutAt, 300);
    EXPECT_LT(cutAt, 380);
    // Replacement goes by object, not by property: a tween of y alone still ends the one moving x.
    h.player().tweens().to(banner.get(), 1.0, {.y = 600, .ease = &Back::easeIn, .onComplete = [&] { ++secondDone; }});
    h.advance(3000);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_DOUBLE_EQ(banner->x(), cutAt);  // the first tween moves it no further
    EXPECT_DOUBLE_EQ(banner->y(), 600);
}

TEST_F(Tweening, WidthTweenRescalesAcrossAndCompletionsMayStartTweens)
{
    auto panel = std::make_shared<Sprite>();
    panel->graphics().beginFill(0);
    panel->graphics().drawRect(0, 0, 150, 40);
    h.player().root()->addChild(panel);
    std::vector<double> widths;
    h.player().tweens().to(panel.get(), 0.5, {.width = 50, .onComplete = [&] {
        widths.push_back(panel->width());
        h.player().tweens().to(panel.get(), 0.5, {.width = 300, .onComplete = [&] { widths.push_back(panel->width()); }});
    }});
    // Two half-second tweens run back to back, the second started by the first's completion; the
    // extra 100 ms leaves room for tick rounding.
    h.advance(1100);
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_NEAR(widths[0], 50, 1e-9);
    EXPECT_NEAR(widths[1], 300, 1e-9);
    EXPECT_NEAR(panel->height(), 40, 1e-9);
}
