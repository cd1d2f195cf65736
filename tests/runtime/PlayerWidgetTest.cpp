#include "Player.h"
#include "Shape.h"
#include "widget/PlayerWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace rt;

TEST(PlayerWidget, MapsPointerAndPaintThroughTheScaleMode)
{
    // The application lives for this test only: a widget application left to the
    // static destructors at exit outlives parts of Qt it needs.
    int argc = 1;
    char name[] = "player-widget-test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    Player player;  // showAll
    auto square = std::make_shared<Shape>();
    square->graphics().beginFill(0xff0000);
    square->graphics().drawRect(0, 0, 650, 500);
    player.stage().addChild(square);

    PlayerWidget widget(player);
    widget.resize(1304, 1005);
    // One white pixel above and below the stage under showAll.
    EXPECT_EQ(widget.toStage(QPointF(0, 1)), QPointF(0, 0));
    EXPECT_NEAR(widget.toStage(QPointF(1304, 1004)).y(), 500, 1e-9);
    QImage shot = widget.grab().toImage();
    EXPECT_EQ(shot.pixelColor(600, 0), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(600, 500), QColor(Qt::red));

    player.stage().setScaleMode(ScaleMode::ExactFit);
    const QPointF mid = widget.toStage(QPointF(652, 502.5));
    EXPECT_NEAR(mid.x(), 325, 1e-9);
    EXPECT_NEAR(mid.y(), 250, 1e-9);

    // A press in the window arrives at the stage point under it.
    QPointF pressedAt;
    player.stage().addEventListener(Event::MOUSE_DOWN, ListenerKey::token(&pressedAt),
                                    [&](Event& e) { pressedAt = QPointF(e.stageX, e.stageY); });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1304, 1005) / 2, QPointF(1304, 1005) / 2, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    EXPECT_NEAR(pressedAt.x(), 325, 1e-9);
    EXPECT_NEAR(pressedAt.y(), 250, 1e-9);
}
