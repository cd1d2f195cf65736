#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace rt {

class Player;

// Hosts a Player in a window: paints it on every frame, advances it from a
// monotonic clock with a precise timer at the movie's frame rate, and maps the
// widget's pointer into stage coordinates through the scale mode. Keys, cursor
// shapes, the context menu and audio are wired in later.
class PlayerWidget : public QWidget {
public:
    explicit PlayerWidget(Player& player, QWidget* parent = nullptr);

    // Widget (logical) coordinates ↔ stage coordinates.
    QPointF toStage(QPointF widgetPoint) const;
    QPointF toWidget(QPointF stagePoint) const;

    // The longest step one timer wake-up advances the movie: after a stall the
    // movie skips ahead instead of racing through the missed frames.
    static constexpr double kMaxStepMs = 250.0;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void step();
    void frameReady();

    Player& player_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastMs_ = 0;
};

}  // namespace rt
