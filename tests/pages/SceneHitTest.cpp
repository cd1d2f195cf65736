#include "EpisodePages.h"

#include <Bitmap.h>
#include <Library.h>
#include <Stage.h>

#include <gtest/gtest.h>

namespace {

// A level scene alone on the stage at the origin, made inside a handler as the engine makes it.
rt::MovieClip* putScene(EpisodePages& pages, int level)
{
    rt::MovieClip* scene = nullptr;
    pages.player().player().runHandler([&] {
        auto s = pages.player().player().library().create("bg" + std::to_string(level));
        scene = dynamic_cast<rt::MovieClip*>(s.get());
        pages.player().stage().addChild(s);
    });
    return scene;
}

// The child of the scene a press at p reaches: the press's target or the clip it bubbles up to
// (a number's drawn strokes sit in an inner clip of the number clip). Null when the press
// reaches nothing in the scene.
rt::DisplayObject* targetAt(EpisodePages& pages, const rt::MovieClip* scene, QPointF p)
{
    rt::DisplayObject* o = pages.player().player().targetAt(p);
    while (o && o->parent() != scene)
        o = o->parent();
    return o;
}

// Every one of the 420 numbers takes a press at its own place: nothing above covers it.
TEST(SceneHits, EveryNumberIsHitAtItsPlacement)
{
    for (int episode : EpisodePages::episodes()) {
        const auto& package = EpisodePages::movie(episode).package();
        for (const zorvik::Scene& scene : package.scenes) {
            EpisodePages pages(episode);
            rt::MovieClip* bg = putScene(pages, scene.level);
            ASSERT_NE(bg, nullptr);
            for (const zorvik::HiddenNumber& n : scene.numbers) {
                const QPointF centre = n.placement.map(QPointF(0, 0));
                auto* target = targetAt(pages, bg, centre);
                EXPECT_EQ(target, bg->getChildByName(n.name().toStdString()))
                    << "episode " << episode << " level " << scene.level << " " << n.name().toStdString()
                    << " at (" << centre.x() << ", " << centre.y() << ") reaches "
                    << (target ? target->name() : std::string("nothing"));
            }
        }
    }
}

// A scene is built from its package: click area, picture, twenty tinted, placed numbers.
TEST(SceneHits, SceneCarriesItsPackagePlacements)
{
    for (int episode : {5, 6, 4}) {
        const auto& package = EpisodePages::movie(episode).package();
        for (const zorvik::Scene& scene : package.scenes) {
            EpisodePages pages(episode);
            rt::MovieClip* bg = putScene(pages, scene.level);
            ASSERT_EQ(bg->numChildren(), 22);
            EXPECT_EQ(bg->getChildAt(0)->name(), "stage_mc") << "the click area lies at the bottom";
            auto* picture = dynamic_cast<rt::Bitmap*>(bg->getChildAt(1));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->width(), scene.pictureSize.width()) << "a 2× picture covers its stage size";
            EXPECT_EQ(picture->height(), scene.pictureSize.height());
            for (const zorvik::HiddenNumber& n : scene.numbers) {
                const rt::DisplayObject* clip = bg->getChildByName(n.name().toStdString());
                ASSERT_NE(clip, nullptr);
                EXPECT_EQ(clip->matrix(), n.placement);
                EXPECT_EQ(clip->colorTransform(), rt::ColorTransform::tint(n.tint.red(), n.tint.green(), n.tint.blue()));
                EXPECT_EQ(clip->filters().empty(), n.filter.kind == zorvik::NumberFilter::Kind::None);
            }
        }
    }
}

// The fixture: episode 5's first scene, whose number 4 stands upright at (356.05, 19.8) with a
// hit area of 11 × 18.7 round it.
//
//      +-----------+   hit area (transparent, takes presses)
//      |   off  4  |   on_number: the clip's origin
//      |   strokes |   off_strokes: a corner of the hit area, away from the drawn 4
//      +-----------+
//   below: the picture, which takes no presses, over stage_mc, which does
class NumberFour : public ::testing::Test {
protected:
    void SetUp() override
    {
        bg = putScene(pages, 1);
        four = bg->child<rt::MovieClip>("hit4");
        ASSERT_NE(four, nullptr);
    }
    EpisodePages pages{5};
    rt::MovieClip* bg = nullptr;
    rt::MovieClip* four = nullptr;
    const QPointF on_number{356.05, 19.8};
    const QPointF off_strokes{356.05 - 5.0, 19.8 + 8.8};
    const QPointF on_picture{356.05, 19.8 + 30};
    void play() { pages.player().player().runHandler([this] { four->gotoAndPlay(2); }); }
};

TEST_F(NumberFour, PressesReachTheNumberItsHitAreaOrTheClickArea)
{
    EXPECT_EQ(targetAt(pages, bg, on_number), four);
    EXPECT_EQ(targetAt(pages, bg, off_strokes), four) << "the transparent hit area round a number takes presses";
    EXPECT_EQ(targetAt(pages, bg, on_picture), bg->getChildByName("stage_mc")) << "the picture lets presses through";
}

TEST_F(NumberFour, VanishingNumberTakesPressesUntilItHides)
{
    play();
    pages.tick(1);
    EXPECT_EQ(four->currentFrame(), 3);
    EXPECT_EQ(targetAt(pages, bg, on_number), four) << "mid-animation it is still a target";
    pages.tick(3);
    EXPECT_FALSE(four->visible());
    EXPECT_EQ(targetAt(pages, bg, on_number), bg->getChildByName("stage_mc")) << "hidden, its place is a miss";
}

} // namespace
