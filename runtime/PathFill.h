#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRgb>
#include <QTransform>

// The renderer's own filling of a vector outline with one colour, for the small pieces it keeps
// as pixels (a number, a dot, a button's face). Each pixel takes the exact share of its area the
// outline covers, by the outline's own fill rule (even-odd or winding): the same antialiasing
// the painter gives, in a fraction of its time for outlines with many curves, because the
// coverage of a whole piece is summed up in one pass along its rows instead of being worked out
// span by span.
namespace rt::blit {

// Draws `path`, mapped by `toTarget` into target pixels, filled with the premultiplied colour
// `colour`, source-over on all of `target` (32 bits a pixel, premultiplied); what lies outside
// the target is cut off.
void fillPath(QImage& target, const QPainterPath& path, const QTransform& toTarget, QRgb colour);

}  // namespace rt::blit
