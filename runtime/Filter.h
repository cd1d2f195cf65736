#pragma once

#include <QColor>

namespace rt {

// A bitmap filter applied to an object drawn through an offscreen layer. Blur
// sizes are in the object's stage pixels; the renderer scales them to the device.
struct Filter {
    enum class Kind { Glow, Blur, DropShadow };

    Kind kind = Kind::Blur;
    QColor color = Qt::black;  // glow and shadow colour; its alpha is the filter's alpha
    double blurX = 4, blurY = 4;
    double strength = 1;
    double distance = 0;   // drop shadow offset
    double angle = 45;     // degrees, 0 pointing right, clockwise (y goes down)

    static Filter glow(QColor c, double blur, double strength = 1)
    {
        return Filter{Kind::Glow, c, blur, blur, strength, 0, 0};
    }
    static Filter blur(double bx, double by) { return Filter{Kind::Blur, Qt::black, bx, by, 1, 0, 0}; }
    static Filter dropShadow(double distance, double angle, QColor c, double blur, double strength = 1)
    {
        return Filter{Kind::DropShadow, c, blur, blur, strength, distance, angle};
    }

    bool operator==(const Filter&) const = default;
};

}  // namespace rt
