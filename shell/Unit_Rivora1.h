#pragma once

#include "FrameWatch.h"

#include <QDialog>
#include <QMargins>
#include <QString>

class QCloseEvent;
class QKeyEvent;
class QResizeEvent;
class QShowEvent;

// The game window: its whole client area, less a 3-pixel margin, is the movie player. It is
// sized to the work area's height at a 630:500 client ratio each time it is shown; closing it
// ends the program.
class TForm_Main : public QDialog {
public:
    // Reads the embedded-movie container into memory and creates the player with it. Throws
    // when the container does not read back or the player cannot start.
    explicit TForm_Main(const QString& episodeTitle,
                        const QString& containerResource = QStringLiteral(":/TFORM_MAIN"),
                        QWidget* parent = nullptr);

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
    void place();

    bool m_shownBefore = false;
    FrameWatch m_frame;
    QMargins m_frameMargins;
    int m_left = 0;
    int m_top = 0;
};

// The one reference to the game window, alive from start-up to exit.
extern TForm_Main* Form_Main;
