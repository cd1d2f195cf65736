#include "GameRig.h"

#include "Player.h"

#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>
#include <string>

namespace game::testing {
namespace {

// What a window shows when it repaints only the damage the player reports after each
// frame, set against a whole frame drawn afresh. A change that marks too little leaves
// stale pixels behind, which the two pictures show at once.
class Screen {
public:
    Screen(GameRig& rig, QSize size) : rig_(rig), size_(size), shown_(rig.render(size)) {}

    // Repaints the damage and compares; true when the pictures agree.
    bool check(const std::string& where)
    {
        rt::Player& player = rig_.player().player();
        const QRegion area = player.damage(size_);
        {
            QPainter painter(&shown_);
            player.render(painter, size_, 1.0, area);
        }
        for (const QRect& r : area)
            repainted_ += qint64(r.width()) * r.height();
        ++frames_;
        // Drawn over the last whole frame: every pixel is drawn again, and no new picture is
        // needed each frame.
        {
            QPainter painter(&whole_);
            player.render(painter, size_);
        }
        const QImage& whole = whole_;
        if (shown_ == whole)
            return true;
        QRect wrong;
        for (int y = 0; y < whole.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(shown_.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
            for (int x = 0; x < whole.width(); ++x) {
                if (a[x] != b[x])
                    wrong |= QRect(x, y, 1, 1);
            }
        }
        ADD_FAILURE() << where << ": stale pixels within " << wrong.x() << "," << wrong.y() << " " << wrong.width()
                      << "x" << wrong.height();
        shown_ = whole;  // report each fault once
        return false;
    }
    // The share of the frame repainted, on average over the frames checked since the last
    // reset.
    void resetShare()
    {
        repainted_ = 0;
        frames_ = 0;
    }
    double repaintedShare() const
    {
        return frames_ ? double(repainted_) / frames_ / (size_.width() * double(size_.height())) : 0;
    }

private:
    GameRig& rig_;
    QSize size_;
    QImage shown_;
    QImage whole_{size_, QImage::Format_ARGB32_Premultiplied};
    qint64 repainted_ = 0;
    int frames_ = 0;
};

class Repaint : public ::testing::TestWithParam<int> {};

// A whole game through partial repaints: the pages, the lens sweeping the picture, numbers
// found (their animation), a miss, pause and resume, the passes to the next levels and the
// game-over page, at a window size that scales the stage unevenly.
TEST_P(Repaint, EveryFrameOfAGameRepaintedWhereDamagedEqualsAWholeFrame)
{
    const int episode = GetParam();
    GameRig rig(episode);
    Screen screen(rig, QSize(1003, 707));
    auto frames = [&](int n, const std::string& where) {
        for (int i = 0; i < n; ++i) {
            rig.frames(1);
            if (!screen.check(where + " frame " + std::to_string(i)))
                return;
        }
    };
    frames(2, "start page");
    rig.press("start_btn");
    frames(3, "about page");
    rig.press("ply_btn");
    frames(3, "game page");
    // Episode 6 sets each level up behind a message first.
    auto setUp = [&](const std::string& where) {
        if (episode == 6)
            rig.waitUntil([&] { return !screen.check(where); }, 6200);
    };
    setUp("level 1 set-up");

    screen.resetShare();
    for (int i = 0; i < 24; ++i) {
        rig.pointTo({120.0 + 40 * i, 180.0 + 18 * (i % 7)});
        screen.check("lens sweep " + std::to_string(i));
    }
    // The lens and what it shows are all that moves: a small part of the window.
    EXPECT_LT(screen.repaintedShare(), 0.15);
    for (int n = 1; n <= 3; ++n) {
        rig.hitNumber(n);
        screen.check("hit " + std::to_string(n));
        frames(12, "found " + std::to_string(n));
    }
    rig.miss();
    frames(10, "after a miss");
    rig.press("pause_btn");
    frames(4, "paused");
    rig.press("pauseBg.resume_btn");
    frames(4, "resumed");

    for (int n = 4; n <= 20; ++n)
        rig.hitNumber(n);
    screen.check("last number");
    rig.waitUntil([&] { return !screen.check("to level 2") || rig.game().level == 2; }, 8000);
    frames(6, "level 2");
    setUp("level 2 set-up");
    // The last two levels, then the game-over page.
    for (int level = 2; level <= 3; ++level) {
        for (int n = 1; n <= 20; ++n) {
            rig.hitNumber(n);
            screen.check("level " + std::to_string(level) + " hit " + std::to_string(n));
        }
        if (level == 2) {
            rig.waitUntil([&] { return !screen.check("to level 3") || rig.game().level == 3; }, 8000);
            setUp("level 3 set-up");
        }
    }
    rig.waitUntil([&] { return !screen.check("to the game-over page") || rig.page() == "gameover"; }, 8000);
    frames(12, "game-over page");
    EXPECT_EQ(rig.page(), "gameover");
}

INSTANTIATE_TEST_SUITE_P(Episodes, Repaint, ::testing::Values(2, 4, 5, 6, 7, 8, 9),
                         [](const auto& info) { return "Episode" + std::to_string(info.param); });

}  // namespace
}  // namespace game::testing
