// The game window on a real Wayland compositor (run by wayland/under-weston.sh): a desktop
// shell with a panel along the top of a 1920 × 1080 output tells the client of no work area,
// yet the whole window, its bottom bar included, fits below the panel; a maximise request and
// the way back leave the program running.

#include "MovieContainer.h"
#include "QtApplicationEnvironment.h"
#include "Unit_Rivora1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment({"wayland_window_tests"}));

QString writeContainer(const QTemporaryDir& dir)
{
    QFile movie(QStringLiteral(ZORVIK_EPISODE5_MOVIE));
    if (!movie.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " ZORVIK_EPISODE5_MOVIE);
    const QString path = dir.filePath(QStringLiteral("container"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(MovieContainer{movie.readAll(), SettingsBlock::standard(QStringLiteral("m"))}.toBytes());
    return path;
}

// Lets the window settle: until its outer size has stood still for half a second.
QSize settledOuterSize(QWidget& window, int limitMs = 8000)
{
    QElapsedTimer clock;
    clock.start();
    QSize last;
    qint64 stillSince = 0;
    while (clock.elapsed() < limitMs) {
        QTest::qWait(50);
        const QSize now = window.frameGeometry().size();
        if (now != last) {
            last = now;
            stillSince = clock.elapsed();
        } else if (clock.elapsed() - stillSince > 500) {
            break;
        }
    }
    return last;
}

constexpr int kOutputHeight = 1080;
// The desktop shell's panel along the top of the output.
constexpr int kLeastPanel = 20, kMostPanel = 60;

}  // namespace

TEST(WaylandWindow, FitsBelowThePanelAndSurvivesMaximisingAndBack)
{
    ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        << "run under a Wayland compositor: " << QGuiApplication::platformName().toStdString();
    QTemporaryDir dir;
    TForm_Main form(QStringLiteral("Зорвик 5 - Калюрм"), writeContainer(dir));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QSize outer = settledOuterSize(form);
    const QMargins frame = form.windowHandle()->frameMargins();
    SCOPED_TRACE("outer " + std::to_string(outer.width()) + "x" + std::to_string(outer.height()) + ", decoration " +
                 std::to_string(frame.top()) + "+" + std::to_string(frame.bottom()));
    EXPECT_FALSE(form.windowState() & Qt::WindowMaximized) << "left maximised after the first showing";
    EXPECT_LE(outer.height(), kOutputHeight - kLeastPanel) << "the window reaches under the panel or off the output";
    EXPECT_GE(outer.height(), kOutputHeight - kMostPanel) << "the window does not take the height it may have";
    // The client keeps the game's proportions: 630 wide for 500 of the outer height.
    EXPECT_NEAR(form.width(), outer.height() * 630.0 / 500.0, 1.0);
    ASSERT_NE(form.Flash, nullptr);
    EXPECT_EQ(form.Flash->geometry(), QRect(3, 3, form.width() - 6, form.height() - 6));

    // The player maximises the window from its title bar, and restores it.
    form.setWindowState(Qt::WindowMaximized);
    const QSize maximised = settledOuterSize(form);
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_GE(maximised.width(), outer.width());
    EXPECT_EQ(form.Flash->geometry(), QRect(3, 3, form.width() - 6, form.height() - 6)) << "the player fills the window";
    form.setWindowState(Qt::WindowNoState);
    settledOuterSize(form);
    EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(form.isVisible());
}
