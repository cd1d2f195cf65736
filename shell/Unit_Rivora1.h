#pragma once

#include "FrameWatch.h"
#include "PlayerSettings.h"

#include <QDialog>
#include <QString>

class QCloseEvent;
class QKeyEvent;
class QResizeEvent;
class QShowEvent;

// The game window: its whole client area, less a 3-pixel margin, is the movie player. It is
// sized to the work area's height at a 630:500 client ratio each time it is shown, and centred
// at the first showing (completed when a window manager's frame arrives); closing it ends the
// program.
class TForm_Main : public QDialog {
public:
    // When the player is made: with the window, or on startPlayer(), so that the program can
    // show its intro window before the movie's symbols are built and its sounds decoded.
    enum class PlayerStart { WithWindow, OnRequest };

    // Reads the embedded-movie container into memory and creates the player with it (or only
    // checks that it can, with PlayerStart::OnRequest). Throws when the container does not read
    // back or the player cannot start.
    explicit TForm_Main(const QString& episodeTitle,
                        const QString& containerResource = QStringLiteral(":/TFORM_MAIN"),
                        QWidget* parent = nullptr, PlayerStart start = PlayerStart::WithWindow);

    // Creates the player if it is not there yet. Throws std::runtime_error when it cannot start.
    void startPlayer();

    QWidget* Flash = nullptr;

    // Sizes the window from the primary screen's work area and the frame it has now.
    void FormShow();
    // Asks the application to end.
    void FormClose();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Placing { Centred, AtTheCorner };
    // Sizes the window from the work area and the frame it has now, and places it.
    void sizeAndPlace(Placing placing);
    // The area a window of this screen may take. On Wayland, which tells a client of no work
    // area and no position, it is what the compositor gives the window maximised (the output
    // less its panels), learnt at the first showing; until then the whole output.
    QRect workArea() const;
    void learnWaylandArea();
    void finishLearning();

    QByteArray m_movie;
    PlayerSettings m_playerSettings;
    bool m_shownBefore = false;
    FrameWatch m_frame;
    bool m_onWayland = false;
    bool m_learning = false;
    QSize m_waylandArea;   // outer size of the window maximised, once learnt
    QSize m_waylandSize;   // the client size the first showing gave
    int m_holdWaylandSize = 0;
};

// The one reference to the game window, alive from start-up to exit.
extern TForm_Main* Form_Main;
