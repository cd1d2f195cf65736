#pragma once

#include <QColor>
#include <algorithm>

namespace rt {

// Per-channel multiplier and offset, applied as c' = c * multiplier + offset with
// channels in 0..255. Alpha lives here too: an object's alpha is its alpha
// multiplier.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // Paints everything in one colour and keeps each colour's own alpha.
    static ColorTransform tint(int r, int g, int b)
    {
        ColorTransform t;
        t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0;
        t.redOffset = r;
        t.greenOffset = g;
        t.blueOffset = b;
        return t;
    }

    bool isIdentity() const
    {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    bool changesColour() const
    {
        return redMultiplier != 1 || greenMultiplier != 1 || blueMultiplier != 1 || redOffset != 0 ||
               greenOffset != 0 || blueOffset != 0 || alphaOffset != 0;
    }
    // Nothing drawn under this transform can be seen.
    bool invisible() const { return alphaMultiplier <= 0 && alphaOffset <= 0; }

    // The transform of a child drawn inside a parent with `outer`: inner first.
    ColorTransform concat(const ColorTransform& outer) const
    {
        ColorTransform r;
        r.redMultiplier = redMultiplier * outer.redMultiplier;
        r.greenMultiplier = greenMultiplier * outer.greenMultiplier;
        r.blueMultiplier = blueMultiplier * outer.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * outer.alphaMultiplier;
        r.redOffset = redOffset * outer.redMultiplier + outer.redOffset;
        r.greenOffset = greenOffset * outer.greenMultiplier + outer.greenOffset;
        r.blueOffset = blueOffset * outer.blueMultiplier + outer.blueOffset;
        r.alphaOffset = alphaOffset * outer.alphaMultiplier + outer.alphaOffset;
        return r;
    }

    static int channel(double v, double m, double o) { return std::clamp(int(v * m + o + 0.5), 0, 255); }

    QColor apply(const QColor& c) const
    {
        return QColor(channel(c.red(), redMultiplier, redOffset), channel(c.green(), greenMultiplier, greenOffset),
                      channel(c.blue(), blueMultiplier, blueOffset), channel(c.alpha(), alphaMultiplier, alphaOffset));
    }

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace rt
