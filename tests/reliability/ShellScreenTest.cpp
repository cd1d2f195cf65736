// The program on a screen far from the usual: a work area of 320 × 200 or of 7680 × 4320
// (given by the test's screen file), with no sound device and no network. The game window is
// sized by the rule, its player fills it, and the game plays through the window's own input.

#include "EpisodeSession.h"
#include "MovieContainer.h"
#include "Unit_Rivora1.h"
#include "UnreachableServices.h"

#include "DisplayObject.h"
#include "MovieClip.h"
#include "Player.h"
#include "widget/PlayerWidget.h"

#include "../shell/QtApplicationEnvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(
    new QtApplicationEnvironment({"shell_screen_test", "-platform", "offscreen:configfile=" ZORVIK_SCREEN_CONFIG}));

QString writeEpisodeContainer(const QTemporaryDir& dir)
{
    QFile movie(QStringLiteral(ZORVIK_EPISODE5_MOVIE));
    if (!movie.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " ZORVIK_EPISODE5_MOVIE);
    const QString path = dir.filePath(QStringLiteral("container"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the container");
    out.write(MovieContainer{movie.readAll(), SettingsBlock::standard(QStringLiteral("m"))}.toBytes());
    return path;
}

rt::Player& playerOf(QWidget* flash)
{
    for (QObject* child : flash->children()) {
        if (auto* session = dynamic_cast<EpisodeSession*>(child))
            return session->player();
    }
    throw std::runtime_error("the player widget has no session");
}

// Pictures for people to look at, no wider than a desktop screen.
void saveShot(const QImage& shot, const char* name)
{
    const QImage small = shot.width() > 1600 ? shot.scaledToWidth(1600, Qt::SmoothTransformation) : shot;
    small.save(QStringLiteral(ZORVIK_SHOT_DIR "/") + QLatin1String(name));
}

}  // namespace

TEST(ShellOnAnOddScreen, StartsSizedByTheRuleAndPlaysThroughTheWindowsInput)
{
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(workArea, QRect(0, 0, ZORVIK_WORK_AREA_WIDTH, ZORVIK_WORK_AREA_HEIGHT));
    // No sound server to reach: the program must go without sound.
    ASSERT_TRUE(QMediaDevices::defaultAudioOutput().isNull()) << "this test needs a machine without sound output";
    reliability::unreachablePort();

    QTemporaryDir dir;
    TForm_Main form(QStringLiteral("Зорвик 5"), writeEpisodeContainer(dir));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // The outer height is the work area's, the client width the rule's, and the window is
    // centred across, or raised to the left edge when wider than the screen.
    const QRect outer = form.frameGeometry();
    EXPECT_EQ(outer.height(), ZORVIK_WORK_AREA_HEIGHT);
    EXPECT_EQ(form.width(), ZORVIK_CLIENT_WIDTH);
    EXPECT_EQ(outer.left(), std::max(0, (ZORVIK_WORK_AREA_WIDTH - outer.width()) / 2));
    EXPECT_EQ(outer.top(), 0);
    ASSERT_NE(form.Flash, nullptr);
    EXPECT_EQ(form.Flash->geometry(), QRect(3, 3, form.width() - 6, form.height() - 6));

    // Plays: the pages follow presses made on the window where the buttons are drawn.
    auto* widget = dynamic_cast<rt::PlayerWidget*>(form.Flash);
    ASSERT_NE(widget, nullptr);
    rt::Player& player = playerOf(form.Flash);
    auto label = [&] { return player.root() ? player.root()->currentFrameLabel() : std::string(); };
    auto pressOn = [&](const char* name) {
        rt::DisplayObject* target = player.root()->getChildByName(name);
        if (!target)
            return false;
        const QPoint at = widget->toWidget(target->getBounds(nullptr).center()).toPoint();
        QTest::mouseMove(widget, at);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return label() == "startpage"; }, 10000));
    ASSERT_TRUE(pressOn("start_btn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return label() == "aboutGame"; }, 5000));
    ASSERT_TRUE(pressOn("ply_btn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return label() == "gamepage"; }, 5000));

    // The clock runs on the window's timer.
    auto* game = player.root();
    const double start = player.scheduler().now();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.scheduler().now() - start > 1500; }, 10000));
    saveShot(widget->grab().toImage(), "playing.png");
    auto* pause = dynamic_cast<rt::MovieClip*>(game->getChildByName("pause_btn"));
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pressOn("pause_btn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pause->currentFrame() == 2; }, 5000));

    // The pause veil, nearly black, covers the whole player however large or small it is.
    const QImage shot = widget->grab().toImage();
    saveShot(shot, "paused.png");
    for (QPoint p : {QPoint(2, 2), QPoint(shot.width() / 2, shot.height() / 4), QPoint(shot.width() - 3, shot.height() - 3)})
        EXPECT_LT(qGray(shot.pixel(p)), 40) << "at " << p.x() << ", " << p.y() << " of " << shot.width() << " × " << shot.height();
}
