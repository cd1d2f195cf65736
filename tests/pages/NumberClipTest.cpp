#include "EpisodePages.h"

#include "LensClip.h"

#include <Library.h>
#include <Stage.h>
#include <TextField.h>

#include <gtest/gtest.h>

namespace {

// A scene of an episode standing on the stage at the origin, as the plain copy does.
struct SceneOnStage {
    EpisodePages pages;
    rt::MovieClip* scene = nullptr;

    SceneOnStage(int episode, int level) : pages(episode)
    {
        // Made inside a handler, as the engine makes it, so its clips' first scripts run at once.
        pages.player().player().runHandler([&] {
            auto s = pages.player().player().library().create("bg" + std::to_string(level));
            scene = dynamic_cast<rt::MovieClip*>(s.get());
            pages.player().stage().addChild(s);
        });
    }
    rt::MovieClip* number(int n) const { return scene->child<rt::MovieClip>("hit" + std::to_string(n)); }
    void play(rt::MovieClip* clip, int frame)
    {
        pages.player().player().runHandler([clip, frame] { clip->gotoAndPlay(frame); });
    }
};

// The inner clip holding the drawn number (the clip's second child, above the hit area).
rt::DisplayObject* glyphOf(rt::MovieClip* number)
{
    return number->getChildAt(number->numChildren() - 1);
}

struct Vanish {
    int episode, level, number;
    std::vector<std::pair<double, double>> frames;  // (scale, alpha) of frames 2 … last
};

// Played from frame 2 a number grows and fades one frame per tick, then stops and hides itself.
TEST(NumberClip, VanishesThroughItsFramesAndHidesItself)
{
    const std::vector<Vanish> cases{
        {5, 1, 1, {{1.632, 0.75}, {2.264, 0.5}, {2.896, 0.25}, {3.528, 0}}},
        {5, 1, 2, {{1.5, 0.75}, {2.0, 0.5}, {2.5, 0.25}, {3.0, 0}}},
        {5, 1, 7, {{1.375, 0.75}, {1.75, 0.5}, {2.125, 0.25}, {2.5, 0}}},
        {8, 2, 19, {{1.333, 0.67}, {1.667, 0.33}, {2.0, 0}}},
        {4, 3, 5, {{1.4965, 1}, {1.993, 1}, {2.4895, 1}, {2.9859, 0}}},
    };
    for (const Vanish& c : cases) {
        SCOPED_TRACE(testing::Message() << "episode " << c.episode << " level " << c.level << " number " << c.number);
        SceneOnStage s(c.episode, c.level);
        rt::MovieClip* clip = s.number(c.number);
        ASSERT_NE(clip, nullptr);
        const int last = 1 + int(c.frames.size());
        ASSERT_EQ(clip->totalFrames(), last);
        const QRectF hitArea = clip->getChildAt(0)->getBounds(clip);

        s.pages.tick(3);
        EXPECT_EQ(clip->currentFrame(), 1) << "a number not yet found stays on frame 1";
        EXPECT_NEAR(glyphOf(clip)->scaleX(), 1.0, 1e-9);

        s.play(clip, 2);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            const int frame = int(i) + 2;
            EXPECT_EQ(clip->currentFrame(), frame);
            EXPECT_NEAR(glyphOf(clip)->scaleX(), c.frames[i].first, 2e-3) << "frame " << frame;
            EXPECT_NEAR(glyphOf(clip)->scaleY(), c.frames[i].first, 2e-3) << "frame " << frame;
            EXPECT_NEAR(glyphOf(clip)->alpha(), c.frames[i].second, 1e-2) << "frame " << frame;
            EXPECT_EQ(clip->getChildAt(0)->getBounds(clip), hitArea) << "the hit area does not grow";
            EXPECT_EQ(clip->visible(), frame != last) << "frame " << frame;
            s.pages.tick(1);
        }
        s.pages.tick(5);
        EXPECT_EQ(clip->currentFrame(), last) << "it stops on its last frame";
        EXPECT_FALSE(clip->visible());
        EXPECT_TRUE(s.number(c.number == 1 ? 2 : 1)->visible()) << "only the played number hides";
    }
}

// The light runs round the ring, two frames a dot and 36 frames a round, while the ring shows.
TEST(CircleProgress, LightRunsRoundTheRingUntilHidden)
{
    EpisodePages pages(5);
    rt::MovieClip* ring = nullptr;
    pages.player().player().runHandler([&] {
        auto ringObject = pages.player().player().library().create("cLoader");
        ring = dynamic_cast<rt::MovieClip*>(ringObject.get());
        pages.player().stage().addChild(ringObject);
    });
    auto dot = [ring](int k) { return ring->child<rt::MovieClip>("c" + std::to_string(k)); };
    auto lit = [&] {
        std::vector<int> on;
        for (int k = 1; k <= 18; ++k) {
            if (dot(k)->currentFrame() == 2 || dot(k)->currentFrame() == 3)
                on.push_back(k);
        }
        return on;
    };
    pages.tick(2);
    EXPECT_TRUE(lit().empty()) << "the ring waits to be started";
    // Dot k stands at (k − 1) × 20° clockwise from straight up.
    EXPECT_NEAR(dot(1)->x(), 0.5, 0.01);
    EXPECT_NEAR(dot(1)->y(), -17.05, 0.01);
    EXPECT_NEAR(dot(10)->x(), -0.5, 0.06);
    EXPECT_NEAR(dot(10)->y(), 17.05, 0.01);
    EXPECT_NEAR(dot(5)->x(), 17.05 * std::sin(80 * M_PI / 180), 0.6);

    pages.player().player().runHandler([&] { dot(1)->gotoAndPlay(2); });
    std::vector<int> litAt;  // the dot lit on each frame of two rounds
    for (int f = 0; f < 72; ++f) {
        const auto on = lit();
        ASSERT_EQ(on.size(), 1u) << "frame " << f;
        litAt.push_back(on[0]);
        pages.tick(1);
    }
    for (int f = 0; f < 72; ++f)
        EXPECT_EQ(litAt[size_t(f)], (f / 2) % 18 + 1) << "frame " << f;

    ring->setVisible(false);
    pages.tick(4);
    EXPECT_TRUE(lit().empty()) << "a hidden ring lets the running dot finish and stops";
    ring->setVisible(true);
    pages.player().player().runHandler([&] { dot(1)->gotoAndPlay(2); });
    pages.player().player().runHandler([&] { ring->gotoAndStop(2); });
    EXPECT_EQ(ring->numChildren(), 0) << "its second frame is empty";
    pages.tick(3);
}

// Frame 2 of the lens plays the found animation, which sends the lens back to frame 1 at its end.
TEST(Lens, FoundAnimationReturnsTheLensToItsFirstFrame)
{
    struct Case {
        int episode;
        int frames;
        int rings;
    };
    for (const Case c : {Case{5, 16, 1}, Case{8, 16, 2}, Case{6, 12, 1}}) {
        SCOPED_TRACE(testing::Message() << "episode " << c.episode);
        EpisodePages pages(c.episode);
        pages.show("gamepage");
        auto* lens = pages.findAs<zorvik::LensClip>("lens");
        ASSERT_NE(lens, nullptr);
        lens->setId(17);
        pages.player().player().runHandler([lens] { lens->gotoAndStop(2); });
        EXPECT_EQ(lens->numChildren(), 1 + c.rings);
        if (EpisodePages::symbols(c.episode).layout.game.sparkle == zorvik::GamePageLayout::Sparkle::FlyingNumbers) {
            // Five copies of the found number, each showing the lens's id.
            const QStringList texts = EpisodePages::textsUnder(*lens);
            EXPECT_EQ(texts.count(QStringLiteral("17")), 5) << texts.join(QLatin1Char(',')).toStdString();
        }
        pages.tick(c.frames - 2);
        EXPECT_EQ(lens->currentFrame(), 2) << "still sparkling";
        // Going to frame 2 again does not restart it.
        pages.player().player().runHandler([lens] { lens->gotoAndStop(2); });
        pages.tick(1);
        EXPECT_EQ(lens->currentFrame(), 1);
        EXPECT_EQ(lens->numChildren(), 1) << "the animation leaves with frame 2";
    }
}

// The pause button's hover grows over 10 frames and stays; the sound wave loops every 13.
TEST(BarButtons, HoverAnimationStopsAndSoundWaveLoops)
{
    EpisodePages pages(5);
    pages.show("gamepage");
    pages.find("pauseBg")->setVisible(false);
    auto* pause = pages.find("pause_btn");
    pages.player().mouseMove(pause->x(), pause->y());
    auto* button = dynamic_cast<rt::Container*>(pages.findAs<rt::Container>("pause_btn")->getChildAt(0));
    ASSERT_NE(button, nullptr);
    rt::MovieClip* hover = nullptr;
    for (const auto& c : button->children()) {
        if (auto* clip = dynamic_cast<rt::MovieClip*>(c.get()); clip && clip->visible())
            hover = clip;
    }
    ASSERT_NE(hover, nullptr) << "the pointer over the button shows its hover look";
    EXPECT_EQ(hover->totalFrames(), 10);
    pages.tick(20);
    EXPECT_EQ(hover->currentFrame(), 10);
    EXPECT_FALSE(hover->isPlaying());

    auto* wave = dynamic_cast<rt::MovieClip*>(pages.findAs<rt::MovieClip>("mute_btn")->getChildAt(1));
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->totalFrames(), 13);
    const int before = wave->currentFrame();
    pages.tick(13);
    EXPECT_EQ(wave->currentFrame(), before);
    EXPECT_TRUE(wave->isPlaying());
}

// The loading box starts the loader tune on the animation's first frame and stops every sound
// on its last; the progress ring waits on frame 1 for the engine.
TEST(LoadingBox, TuneCuesAndProgressRing)
{
    const auto& symbols = EpisodePages::symbols(5);
    std::vector<std::string> cues;
    symbols.sounds->onPlay = [&](const std::string& name) { cues.push_back("play " + name); };
    symbols.sounds->onStopAll = [&] { cues.push_back("stopAll"); };

    EpisodePages pages(5);
    auto boxObject = pages.player().player().library().create("LoadingBox");
    auto* box = dynamic_cast<rt::Container*>(boxObject.get());
    pages.player().player().runHandler([&] { pages.root().addChild(boxObject); });
    auto* lion = box->child<rt::MovieClip>("lion_mc");
    auto* bar = box->child<rt::MovieClip>("loadBar_mc");
    ASSERT_TRUE(lion && bar);
    EXPECT_EQ(lion->totalFrames(), 270);
    EXPECT_EQ(bar->totalFrames(), 161);
    EXPECT_EQ(cues, std::vector<std::string>{"play loaderTune"});

    pages.tick(268);
    EXPECT_EQ(cues.size(), 1u);
    pages.tick(1);
    EXPECT_EQ(lion->currentFrame(), 270);
    EXPECT_EQ(cues, (std::vector<std::string>{"play loaderTune", "stopAll"}));
    pages.tick(5);
    EXPECT_EQ(lion->currentFrame(), 270) << "the animation rests on its last frame";
    EXPECT_EQ(bar->currentFrame(), 1);
    pages.player().player().runHandler([bar] { bar->gotoAndStop(81); });
    pages.tick(2);
    EXPECT_EQ(bar->currentFrame(), 81);

    symbols.sounds->onPlay = nullptr;
    symbols.sounds->onStopAll = nullptr;
}

} // namespace
