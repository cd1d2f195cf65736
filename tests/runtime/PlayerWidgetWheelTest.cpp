/*
 * Sends wheel events to a player widget and checks the line count and stage position that reach
 * the movie's listener.
 */
#include "Player.h"
#include "widget/PlayerWidget.h"

#include <QApplication>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <vector>

using namespace rt;

TEST(PlayerWidget, WheelTurnsArriveAsLinesAtTheStagePoint)
{
    int argc = 1;
    char name[] = "player-widget-wheel-test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    Player player;
    player.stage().setScaleMode(ScaleMode::ExactFit);
    PlayerWidget widget(player);
    widget.resize(1300, 1000);

    struct Turn {
        double x, y;
        int delta;
    };
    std::vector<Turn> seen;
    player.stage().addEventListener(Event::MOUSE_WHEEL, ListenerKey::token(&seen),
                                    [&](Event& e) { seen.push_back({e.stageX, e.stageY, e.delta}); });

    // One notch each way, then the small steps of a fine wheel or a touch pad.
    const int angles[] = {120, -120, 240, 15, -15};
    // A notch of 120 makes 3 lines, so 240 makes 6; a step of 15 would be 0.375 of a line, yet it
    // arrives as one whole line with its sign kept.
    const int lines[] = {3, -3, 6, 1, -1};
    for (int angle : angles) {
        QWheelEvent turn(QPointF(650, 500), QPointF(650, 500), QPoint(), QPoint(0, angle), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &turn);
    }
    // Stops the test on a missing or extra event, so the loop stays within lines.
    ASSERT_EQ(seen.size(), std::size(lines));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].delta, lines[i]) << i;
        // ExactFit shows the 650 by 500 stage at twice its size here, so (650, 500) in the widget
        // is (325, 250).
        EXPECT_NEAR(seen[i].x, 325, 1e-9);
        EXPECT_NEAR(seen[i].y, 250, 1e-9);
    }
}
