#pragma once

#include <QPainterPath>
#include <QTransform>

namespace rt {

class DisplayObject;

// The area a mask lets through: the fills of its drawing and of its children's (strokes
// never count), a picture's or a text's box. Drawing clips to it and hit-testing asks it,
// so what the pointer reaches through a mask is what shows through it.
class MaskArea {
public:
    // The mask's area mapped by `world` (its own space → the space wanted).
    static QPainterPath of(const DisplayObject& mask, const QTransform& world);
};

}  // namespace rt
