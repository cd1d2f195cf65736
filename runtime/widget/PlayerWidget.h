#pragma once

#include "ContextMenu.h"
#include "widget/FramePacer.h"

#include <QElapsedTimer>
#include <functional>
#include <vector>
#include <QTimer>
#include <QWidget>

namespace rt {

class Player;
enum class CursorShape;

// Hosts a Player in a window: paints it on every frame, advances it from a
// monotonic clock with a precise timer set for each frame's due time, and maps the
// widget's pointer into stage coordinates through the scale mode. Keys arrive as
// Windows virtual-key codes plus the text they type; the cursor follows the movie
// (hidden, hand, arrow) over the stage and is the arrow outside it; a right press
// opens the movie's context menu.
class PlayerWidget : public QWidget {
public:
    explicit PlayerWidget(Player& player, QWidget* parent = nullptr);

    // Widget (logical) coordinates ↔ stage coordinates.
    QPointF toStage(QPointF widgetPoint) const;
    QPointF toWidget(QPointF stagePoint) const;


    // Shows the context menu built for a right press and returns the chosen action
    // (null: none). QMenu::exec by default; tests put their own chooser here.
    using MenuRunner = std::function<QAction*(QMenu& menu, QPoint globalPos)>;
    void setMenuRunner(MenuRunner runner) { menuRunner_ = std::move(runner); }
    // The menu for these entries: one action per entry, its data the entry's index.
    static void fillMenu(QMenu& menu, const std::vector<ContextMenuEntry>& entries);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    // Text committed by an input method (a dead key, compose, another script's input
    // method) goes to the focused input field.
    void inputMethodEvent(QInputMethodEvent* e) override;
public:
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
protected:
    // Tab is the movie's key, not the window's focus chain.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void step();
    // Input methods are on while the movie's focus is an input field, off otherwise (the
    // game's own keys then reach it as keys).
    void syncInputMethod();
    void applyCursor();
    void openContextMenu(QPointF widgetPoint, QPoint globalPos);
    void frameReady();

    Player& player_;
    QTimer timer_;  // single-shot, set for the next frame's due time
    QElapsedTimer clock_;
    FramePacer pacer_;
    // Until the pointer moves again after a right press, the cursor shows.
    bool cursorForced_ = false;
    QPointF pointer_{-1, -1};  // the last pointer position, widget coordinates
    MenuRunner menuRunner_;
};

}  // namespace rt
