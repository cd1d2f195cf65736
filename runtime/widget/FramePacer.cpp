#include "FramePacer.h"

#include <algorithm>
#include <cmath>

namespace rt {

double FramePacer::step(double clockMs)
{
    const double delta = std::clamp(clockMs - lastMs_, 0.0, kMaxStepMs);
    lastMs_ = clockMs;
    return delta;
}

int FramePacer::wait(double untilDueMs)
{
    // A timer never fires before its time, so rounding up lands at or just after the due
    // time; a wake-up that still comes early waits again for the little left.
    return std::max(1, int(std::ceil(untilDueMs - 1e-9)));
}

}  // namespace rt
