/*
 * Opens real game windows on an offscreen screen of known size and checks their geometry, how they
 * close, when their creation fails and which settings reach the player. Most tests build a
 * container in memory, write it to a file in the fixture's temporary directory and hand the path
 * to TForm_Main, which reads it back. Damage and unusual settings are introduced before writing,
 * so they take the same route as a good container. The expected pixel numbers depend on the screen
 * configured for the test environment below.
 */
#include "ContainerError.h"
#include "EpisodeSession.h"
#include "MovieContainer.h"
#include "Player.h"
#include "QtApplicationEnvironment.h"
#include "Unit_Rivora1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// One screen, 1080 wide and 1880 tall, with window frames: the game window comes out wider
// than the screen.
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(
    new QtApplicationEnvironment({"game_window_tests", "-platform",
                                  "offscreen:configfile=" ZORVIK_TALL_SCREEN_CONFIG}));

// The file name is fixed and opening for writing truncates, so a second call in one test replaces
// the earlier container. The file is closed on return, before a window reads it. EXPECT is used
// because ASSERT cannot leave a function that returns a value.
QString writeContainer(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("container"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// A container holding episode 5's movie, as the build embeds it.
QByteArray goodContainer()
{
    QFile movie(QStringLiteral(ZORVIK_EPISODE5_MOVIE));
    // Throwing fails the calling test at once, where an empty movie would surface later as a
    // puzzling player error.
    if (!movie.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " ZORVIK_EPISODE5_MOVIE);
    return MovieContainer{movie.readAll(), SettingsBlock::standard(QStringLiteral("m"))}.toBytes();
}

// googletest makes a new fixture for each test, so the tests do not see one another's containers;
// the directory is removed with the fixture.
class GameWindow : public ::testing::Test {
protected:
    QTemporaryDir dir;
};

}  // namespace

TEST_F(GameWindow, ShowSizesItToTheWorkAreaHeightAndRaisesItToTheLeftEdge)
{
    // The numbers below hold only for this work area, so a wrong screen configuration stops the
    // test here.
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1080, 1880));
    TForm_Main form(QStringLiteral("Зорвик 5 - Калюрм"), writeContainer(dir, goodContainer()));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // Read only once the window is exposed, as the frame is not known before the platform has
    // shown it.
    const QMargins frame = form.windowHandle()->frameMargins();
    ASSERT_GT(frame.left() + frame.right(), 0) << "the test screen gives windows a frame";
    // The width follows from the full work area height, although the frame takes part of that
    // height: the outer height is 1880, so the client area is lower than that by the frame.
    EXPECT_EQ(form.width(), 2369);                                   // 1880 × 630 / 500 = 2368.8
    EXPECT_EQ(form.frameGeometry().width(), 2369 + frame.left() + frame.right());
    EXPECT_EQ(form.frameGeometry().height(), 1880);                  // the outer height
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(0, 0));         // (1080 − 2373) div 2 < 0
    EXPECT_EQ(form.minimumSize(), form.maximumSize());               // fixed size
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Зорвик 5 - Калюрм"));
    EXPECT_EQ(form.windowType(), Qt::Window);
    EXPECT_FALSE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    ASSERT_NE(form.Flash, nullptr);
    EXPECT_EQ(form.Flash->objectName(), QStringLiteral("Flash"));
    // The player is inset by 3 pixels on each side, hence 6 less in width and height. It must have
    // the focus for keys to reach it.
    EXPECT_EQ(form.Flash->geometry(), QRect(3, 3, form.width() - 6, form.height() - 6));
    EXPECT_TRUE(form.Flash->hasFocus());
}

TEST_F(GameWindow, KeysDoNotCloseItButClosingItEndsTheProgram)
{
    TForm_Main form(QStringLiteral("Зорвик 4 - Дербунт"), writeContainer(dir, goodContainer()));
    int outcome = -1;
    QTimer::singleShot(0, &form, [&] {
        // exec() below blocks, so this inner timer is queued first and fires inside the window's
        // own loop. The keys and the close therefore arrive while the window is running as it does
        // in the program.
        QTimer::singleShot(0, &form, [&] {
            // The player takes the keys it is given; these go to the window itself, whose own
            // rule is that neither Escape nor Enter closes it.
            QTest::keyClick(&form, Qt::Key_Escape);
            // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both
            // are tried.
            QTest::keyClick(&form, Qt::Key_Return);
            QTest::keyClick(&form, Qt::Key_Enter);
            EXPECT_TRUE(form.isVisible()) << "a key closed the game window";
            form.close();
        });
        form.exec();
    });
    // Should the close not end the program, this guard does, with a code the test rejects.
    QTimer::singleShot(10000, &form, [] { QCoreApplication::exit(7); });
    // Returns 0 only if closing the window also ended the application's loop; ending just the
    // window's exec() would leave this waiting for the guard.
    outcome = QApplication::exec();
    EXPECT_EQ(outcome, 0);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(GameWindow, ContainerThatDoesNotReadBackFailsTheWindowsCreation)
{
    QByteArray badSignature = goodContainer();
    // Overwrites the first byte of the signature and leaves the rest of the container as it was.
    badSignature[0] = 0;
    SettingsBlock playFromFile = SettingsBlock::standard(QStringLiteral("m"));
    // This container is well formed, but its settings say that the movie is not embedded. That is
    // expected to be refused too, though as a runtime_error and not specifically as a
    // ContainerError.
    playFromFile.at(SettingsBlock::EmbedMovie) = SettingsEntry::of(QStringLiteral("0"));
    const QByteArray notEmbedded = MovieContainer{QByteArray("m"), playFromFile}.toBytes();
    // Nothing was written under this name, so it stands for a container that cannot be opened.
    EXPECT_THROW(TForm_Main(QStringLiteral("t"), dir.filePath(QStringLiteral("missing"))), ContainerError);
    EXPECT_THROW(TForm_Main(QStringLiteral("t"), writeContainer(dir, badSignature)), ContainerError);
    EXPECT_THROW(TForm_Main(QStringLiteral("t"), writeContainer(dir, notEmbedded)), std::runtime_error);
    // A container that reads back but holds no movie the player can play.
    const QByteArray notAMovie = MovieContainer{QByteArray("movie bytes"), SettingsBlock::standard(QStringLiteral("m"))}.toBytes();
    EXPECT_THROW(TForm_Main(QStringLiteral("t"), writeContainer(dir, notAMovie)), std::runtime_error);
}

TEST_F(GameWindow, PlayerMadeOnRequestTakesItsPlaceOnceAndDamagedContainersStillFailAtOnce)
{
    using Start = TForm_Main::PlayerStart;
    // With OnRequest the constructor reads the container but leaves `Flash` null until
    // startPlayer() is called; the window can already be shown in between.
    TForm_Main form(QStringLiteral("t"), writeContainer(dir, goodContainer()), nullptr, Start::OnRequest);
    EXPECT_EQ(form.Flash, nullptr);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.startPlayer();
    QWidget* const player = form.Flash;
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->objectName(), QStringLiteral("Flash"));
    EXPECT_EQ(player->geometry(), QRect(3, 3, form.width() - 6, form.height() - 6));
    // Repeating the call must keep the same player. The pointer check and the count of children
    // named "Flash" together rule out both a replacement and a hidden second widget.
    form.startPlayer();
    EXPECT_EQ(form.Flash, player) << "a second request made a second player";
    EXPECT_EQ(form.findChildren<QWidget*>(QStringLiteral("Flash")).size(), 1);

    QByteArray badSignature = goodContainer();
    badSignature[0] = 0;
    SettingsBlock playFromFile = SettingsBlock::standard(QStringLiteral("m"));
    playFromFile.at(SettingsBlock::EmbedMovie) = SettingsEntry::of(QStringLiteral("0"));
    const QByteArray notEmbedded = MovieContainer{QByteArray("m"), playFromFile}.toBytes();
    // The container is read at construction in this mode too, so these failures do not wait for
    // startPlayer().
    EXPECT_THROW(TForm_Main(QStringLiteral("t"), writeContainer(dir, badSignature), nullptr, Start::OnRequest),
                 ContainerError);
    EXPECT_THROW(TForm_Main(QStringLiteral("t"), writeContainer(dir, notEmbedded), nullptr, Start::OnRequest),
                 std::runtime_error);
    // A movie the player cannot read is found when the player is made.
    const QByteArray notAMovie = MovieContainer{QByteArray("movie bytes"), SettingsBlock::standard(QStringLiteral("m"))}.toBytes();
    TForm_Main unplayable(QStringLiteral("t"), writeContainer(dir, notAMovie), nullptr, Start::OnRequest);
    EXPECT_THROW(unplayable.startPlayer(), std::runtime_error);
    // A failed start leaves no half-made player behind the pointer.
    EXPECT_EQ(unplayable.Flash, nullptr);
}

// The settings in the container are the ones the player plays by: the stage's scale mode and
// background, its context menu, and how far the movie reaches the network.
TEST_F(GameWindow, PlayerIsHandedTheSettingsItPlaysBy)
{
    QByteArray movie;
    {
        QFile f(QStringLiteral(ZORVIK_EPISODE5_MOVIE));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        movie = f.readAll();
    }
    struct Case {
        const char* name;
        // Changes applied on top of the standard settings; an empty list tests the standard
        // settings themselves.
        std::vector<std::pair<SettingsBlock::Position, QString>> entries;
        rt::ScaleMode scale;
        QColor background;
        bool menu;
        NetworkAccess network;
    };
    // The colour is accepted with and without a leading "#": "#336699" gives red 0x33, green 0x66
    // and blue 0x99, and "000000" gives black. The scale and network words are written in
    // differing case. The last case also sets Quality2 to "Best", a value that must not stop the
    // start.
    const Case cases[] = {
        {"as shipped", {}, rt::ScaleMode::ShowAll, Qt::white, true, NetworkAccess::All},
        {"exact fit, a blue background, no menu, no network",
         {{SettingsBlock::Scale, "ExactFit"}, {SettingsBlock::BGColor, "#336699"}, {SettingsBlock::Menu, "0"},
          {SettingsBlock::AllowNetworking, "none"}},
         rt::ScaleMode::ExactFit, QColor(0x33, 0x66, 0x99), false, NetworkAccess::None},
        {"no scaling, its own exchanges only",
         {{SettingsBlock::Scale, "noscale"}, {SettingsBlock::BGColor, "000000"}, {SettingsBlock::AllowNetworking, "internal"},
          {SettingsBlock::Quality2, "Best"}},
         rt::ScaleMode::NoScale, Qt::black, true, NetworkAccess::Internal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsBlock settings = SettingsBlock::standard(QStringLiteral("m"));
        for (const auto& [position, value] : c.entries)
            settings.at(position) = SettingsEntry::of(value);
        TForm_Main form(QStringLiteral("t"), writeContainer(dir, MovieContainer{movie, settings}.toBytes()));
        ASSERT_NE(form.Flash, nullptr);
        EpisodeSession* session = nullptr;
        // The session is a direct child of the player widget; the first one found is kept.
        for (QObject* child : form.Flash->children())
            session = session ? session : dynamic_cast<EpisodeSession*>(child);
        ASSERT_NE(session, nullptr);
        rt::Player& player = session->player();
        EXPECT_EQ(player.stage().scaleMode(), c.scale);
        EXPECT_EQ(player.stage().backgroundColor(), c.background);
        // A right press over the stage offers the movie's entries, or nothing at all.
        EXPECT_EQ(player.contextMenuAt({325, 250}).empty(), !c.menu);
        EXPECT_EQ(session->networkAccess(), c.network);
        // Access comes in steps: None has neither an HTTP client nor a navigator, Internal has the
        // client only, and All has both.
        EXPECT_EQ(session->http() != nullptr, c.network != NetworkAccess::None);
        EXPECT_EQ(session->navigator() != nullptr, c.network == NetworkAccess::All);
        if (c.scale == rt::ScaleMode::ShowAll) {
            // The bands beside the uniformly scaled stage show the background.
            const QImage frame = player.renderImage(QSize(800, 500));
            EXPECT_EQ(frame.pixelColor(10, 250), c.background);
        }
    }

    // Settings this player cannot play by stop the start.
    const std::pair<SettingsBlock::Position, QString> unplayable[] = {
        {SettingsBlock::Scale, "NoBorder"},     {SettingsBlock::Quality2, "Low"},
        {SettingsBlock::AllowNetworking, "some"}, {SettingsBlock::BGColor, "blue"},
    };
    for (const auto& [position, value] : unplayable) {
        SettingsBlock settings = SettingsBlock::standard(QStringLiteral("m"));
        settings.at(position) = SettingsEntry::of(value);
        const QString path = writeContainer(dir, MovieContainer{movie, settings}.toBytes());
        // OnRequest is used so that no player is made: the exception has to come from checking the
        // settings at construction.
        EXPECT_THROW(TForm_Main(QStringLiteral("t"), path, nullptr, TForm_Main::PlayerStart::OnRequest),
                     std::runtime_error)
            << value.toStdString();
    }
}

TEST_F(GameWindow, ApplicationIconIsThirtyPixelsSquareInAtMost256Colours)
{
    const QImage icon(QStringLiteral(":/zorvik/icon.png"));
    // A resource missing from the program gives a null image, which would make the checks below
    // fail misleadingly.
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(30, 30));
    // The format is checked before the colours are counted because colorCount() is 0 for images
    // without a colour table, which would pass the limit of 256.
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 256);
}
