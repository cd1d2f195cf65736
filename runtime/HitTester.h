#pragma once

#include <QPointF>

namespace rt {

class DisplayObject;
class InteractiveObject;
class Stage;

// Finds the mouse target under a stage point: front to back, each child tested in
// its own space through its inverted matrix. Hidden objects and masks are skipped;
// a masked object counts only inside its mask's fill; pictures take no clicks;
// filled areas count whatever their alpha. Shapes are not targets themselves:
// their container is, if its mouseEnabled is on (otherwise the point falls through).
class HitTester {
public:
    // The topmost target, or the stage when nothing else is under the point.
    static InteractiveObject* targetAt(Stage& stage, QPointF stagePoint);
    // The same below one object, null when nothing there takes the mouse.
    static InteractiveObject* targetUnder(DisplayObject& root, QPointF pointInRootParent, QPointF stagePoint);
};

}  // namespace rt
