#include "Unit_Rivora1.h"

#include "ContainerError.h"
#include "MovieContainer.h"
#include "PlayerHost.h"
#include "StandInFonts.h"
#include "WindowSizing.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <string>

TForm_Main* Form_Main = nullptr;

namespace {

// The control's rectangle sits 3 pixels inside the client area on every side.
constexpr int kPlayerMargin = 3;

QByteArray readContainer(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw ContainerError("The game window's movie (" + resource.toStdString() +
                             ") cannot be read: " + file.errorString().toStdString());
    return file.readAll();
}

}  // namespace

TForm_Main::TForm_Main(const QString& episodeTitle, const QString& containerResource,
                       QWidget* parent, PlayerStart start)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // A plain top-level window, not a dialog, so that task bars list it.
    setObjectName(QStringLiteral("Form_Main"));
    setWindowTitle(episodeTitle);
    setWindowIconText(episodeTitle);
    QFont f(StandInFonts::tahoma());
    f.setPixelSize(11);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(714, 560);  // the design size, replaced when the window is shown
    m_onWayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));

    // The container is copied into memory now; the player gets the movie and its settings.
    MovieContainer container;
    try {
        container = MovieContainer::fromBytes(readContainer(containerResource));
    } catch (const ContainerError& e) {
        throw ContainerError(std::string("The game's movie, carried in the program, is damaged: ") +
                             e.what());
    }
    m_movie = container.movie;
    m_playerSettings = container.settings.playerSettings();
    if (start == PlayerStart::WithWindow)
        startPlayer();
    else
        PlayerHost::checkMovie(m_movie, m_playerSettings);
}

void TForm_Main::startPlayer()
{
    if (Flash)
        return;
    Flash = PlayerHost::createPlayer(this, m_movie, m_playerSettings);
    m_movie.clear();  // the session holds what it needs
    Flash->setGeometry(kPlayerMargin, kPlayerMargin, width() - 2 * kPlayerMargin,
                       height() - 2 * kPlayerMargin);
    Flash->setFocus();
}

void TForm_Main::FormShow()
{
    sizeAndPlace(m_shownBefore ? Placing::AtTheCorner : Placing::Centred);
}

QRect TForm_Main::workArea() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 714, 560);
    if (m_onWayland && m_waylandArea.isValid())
        return QRect(work.topLeft(), m_waylandArea.boundedTo(work.size()));
    return work;
}

void TForm_Main::learnWaylandArea()
{
    // Maximised for a moment: the compositor's answer is the area the window may have.
    m_learning = true;
    setMinimumSize(1, 1);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowState(Qt::WindowMaximized);
    // A compositor that does not maximise leaves the window sized to the whole output.
    QTimer::singleShot(1500, this, [this] {
        if (m_learning)
            finishLearning();
    });
}

void TForm_Main::finishLearning()
{
    m_learning = false;
    setWindowState(Qt::WindowNoState);
    sizeAndPlace(Placing::Centred);
}

void TForm_Main::sizeAndPlace(Placing placing)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect work = workArea();
    const QRect desktop = screen ? screen->virtualGeometry() : work;
    // The frame as it is at this moment: none yet when the window has never been mapped under
    // a window manager; the first showing is completed once the frame is there.
    const QMargins frame = FrameWatch::frameOf(*this);
    const auto p = window_sizing::formShow(work.width(), work.height(),
                                           frame.left() + frame.right(), desktop.x(), desktop.y(),
                                           frame.top() + frame.bottom(), work.x(), work.y());
    setWindowState(Qt::WindowNoState);
    if (m_onWayland) {
        // A Wayland compositor may maximise or resize any window; one held to a fixed size
        // cannot take the size it is given and ends the connection. The player fills whatever
        // the window is given.
        setMinimumSize(320, 240);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_waylandSize = QSize(p.clientWidth, p.clientHeight);
        // Leaving the maximised state, the toolkit goes back to the size the window had before
        // it, after this call: the next few resizes are brought back to this size.
        m_holdWaylandSize = 3;
        resize(m_waylandSize);
        return;   // a Wayland window cannot place itself
    }
    setFixedSize(p.clientWidth, p.clientHeight);
    // The window goes to the work area's corner; only the first showing is then centred
    // across the screen.
    const int left = placing == Placing::Centred ? p.left : work.x();
    const int top = placing == Placing::Centred ? p.top : work.y();
    // Placed by its client area, whose corner sits inside the frame's.
    setGeometry(left + frame.left(), top + frame.top(), width(), height());
}

void TForm_Main::FormClose()
{
    QCoreApplication::exit(0);
}

void TForm_Main::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The show event reaches us before the window is mapped: sized before it becomes visible.
    if (event->spontaneous())
        return;
    const bool first = !m_shownBefore;
    if (first && m_onWayland && !m_waylandArea.isValid()) {
        m_shownBefore = true;
        learnWaylandArea();
        return;
    }
    FormShow();
    m_shownBefore = true;
    // Under a window manager the frame comes after the window is mapped: the first showing
    // is sized and centred again with it, once. Any later change of the frame (a title bar
    // taken away, say) leaves the window where it is, which may be where the user moved it.
    if (first)
        m_frame.watch(*this, [this] { sizeAndPlace(Placing::Centred); });
}

void TForm_Main::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        FormClose();
}

void TForm_Main::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_learning && (windowState() & Qt::WindowMaximized)) {
        const QMargins frame = FrameWatch::frameOf(*this);
        m_waylandArea = QSize(width() + frame.left() + frame.right(), height() + frame.top() + frame.bottom());
        // Sized once the maximised state is fully taken on, not inside its resize.
        QTimer::singleShot(0, this, [this] { finishLearning(); });
    } else if (m_holdWaylandSize > 0 && !m_learning && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        --m_holdWaylandSize;
        if (size() != m_waylandSize)
            QTimer::singleShot(0, this, [this] {
                if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
                    resize(m_waylandSize);
            });
    }
    if (Flash)
        Flash->setGeometry(kPlayerMargin, kPlayerMargin, width() - 2 * kPlayerMargin,
                           height() - 2 * kPlayerMargin);
}

void TForm_Main::keyPressEvent(QKeyEvent* event)
{
    // Keys belong to the movie: neither Escape nor Enter closes the game window.
    QWidget::keyPressEvent(event);
}
