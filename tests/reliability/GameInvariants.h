#pragma once

#include <string>

namespace rt {
class DisplayObject;
}

namespace reliability {

class SessionRig;

// The rules of the game that hold between any two events, whatever the player does:
// the score is never negative, at most one clock and one music channel run and none
// while paused, the row of markers shows exactly the numbers not yet found, the pause
// veil stands exactly when the pause button shows the paused frame, the lens stays put
// while paused, and the root timeline stands at one of its six pages.
class GameInvariants {
public:
    // Empty when every rule holds; otherwise what broke. Call after every event.
    std::string check(SessionRig& rig);
    // A new movie: forget what was seen of the last one.
    void reset() { lens_ = {}; }

private:
    struct LensSeen {
        const rt::DisplayObject* lens = nullptr;
        const rt::DisplayObject* magnified = nullptr;
        double x = 0, y = 0, sceneX = 0, sceneY = 0;
    };
    LensSeen lens_;
};

}  // namespace reliability
