#include "PlayerWidget.h"

#include "Player.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace rt {

PlayerWidget::PlayerWidget(Player& player, QWidget* parent) : QWidget(parent), player_(player)
{
    setMouseTracking(true);
    // The movie takes the keyboard as soon as its window opens, or its first key is lost.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setTimerType(Qt::PreciseTimer);
    const double fps = player_.stage().frameRate();
    timer_.setInterval(int(1000.0 / (fps > 0 ? fps : 24.0)));
    connect(&timer_, &QTimer::timeout, this, [this] { step(); });
    player_.setFrameReadyHandler([this] { update(); });
}

void PlayerWidget::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!timer_.isActive()) {
        clock_.start();
        lastMs_ = 0;
        timer_.start();
    }
}

void PlayerWidget::step()
{
    const qint64 now = clock_.elapsed();
    const double delta = std::min(kMaxStepMs, double(now - lastMs_));
    lastMs_ = now;
    player_.advance(delta);
}

void PlayerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Draw at device resolution: the stage transform is applied on top of the
    // device pixel ratio, so vectors and text stay crisp.
    player_.render(painter, size());
}

QPointF PlayerWidget::toStage(QPointF p) const
{
    const QTransform view = player_.stage().viewTransform(QSizeF(size()));
    bool ok = false;
    const QTransform inv = view.inverted(&ok);
    return ok ? inv.map(p) : QPointF();
}

QPointF PlayerWidget::toWidget(QPointF p) const
{
    return player_.stage().viewTransform(QSizeF(size())).map(p);
}

void PlayerWidget::mouseMoveEvent(QMouseEvent* e)
{
    player_.mouseMove(toStage(e->position()));
}

void PlayerWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        player_.mouseDown(toStage(e->position()));
}

void PlayerWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        player_.mouseUp(toStage(e->position()));
}

void PlayerWidget::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    player_.mouseLeave();
}

}  // namespace rt
