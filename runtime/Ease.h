#pragma once

namespace rt {

// Easing curves: progress 0..1 in, eased progress out (back easing overshoots).
using EaseFunction = double (*)(double);

struct Ease {
    static double linear(double t) { return t; }
    static double quadIn(double t) { return t * t; }
    static double quadOut(double t) { return t * (2 - t); }
};

// Penner's back easing with the usual overshoot of 1.70158 (about 10 %).
struct Back {
    static constexpr double overshoot = 1.70158;
    static double easeIn(double t) { return t * t * ((overshoot + 1) * t - overshoot); }
    static double easeOut(double t)
    {
        const double u = t - 1;
        return u * u * ((overshoot + 1) * u + overshoot) + 1;
    }
};

}  // namespace rt
