/*
 * Blends, darkens, lightens, fades and varies colours without keeping any state. shade rests on
 * mix, while jitter and pick take numbers from the caller's generator, so calling them changes
 * what that generator gives next.
 */
#pragma once

#include "SeededRandom.h"

#include <QColor>

#include <algorithm>
#include <vector>

namespace zorvik::art {

// Colour arithmetic the painters share.
struct Colours {
    static QColor mix(const QColor& a, const QColor& b, double t)
    {
        // The clamp bounds shade too: factor 1.5 goes halfway to white, 2 or more gives white, 0
        // or less black.
        t = std::clamp(t, 0.0, 1.0);
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
    }
    // factor < 1 darkens, > 1 lightens towards white.
    static QColor shade(const QColor& c, double factor)
    {
        if (factor <= 1)
            return mix(QColor(0, 0, 0, c.alpha()), c, factor);
        return mix(c, QColor(255, 255, 255, c.alpha()), factor - 1);
    }
    static QColor alpha(QColor c, double a)
    {
        c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
        return c;
    }
    static QColor jitter(const QColor& c, SeededRandom& rng, double amount)
    {
        auto ch = [&](int v) { return std::clamp(int(v + rng.spread(amount * 255)), 0, 255); };
        return QColor(ch(c.red()), ch(c.green()), ch(c.blue()), c.alpha());
    }
    static QColor pick(const std::vector<QColor>& palette, SeededRandom& rng)
    {
        // The palette must hold at least one colour, as the last index is size - 1.
        return palette[std::size_t(rng.integer(0, int(palette.size()) - 1))];
    }
};

} // namespace zorvik::art
