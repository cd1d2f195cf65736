#pragma once

#include "ColorTransform.h"

#include <QImage>
#include <QRectF>
#include <deque>
#include <QSize>
#include <QTransform>

class QPainter;
class QPaintDevice;

namespace rt {

class Bitmap;
class DisplayObject;
class Graphics;
class Stage;
class TextField;

// Draws the display list with QPainter at device resolution, antialiased. Colour
// transforms go straight into fill and text colours; pictures under a colour
// transform and filtered objects go through an offscreen layer. Masks become clip
// paths. Objects wholly outside the current clip are skipped, so a magnified copy
// under a small mask costs about what the mask uncovers.
class Renderer {
public:
    // The whole stage on an area of the given size in the painter's coordinates:
    // background first, then the stage placed by its scale mode. With a pixel ratio
    // above 1 (a high-density screen) everything is drawn at the device's pixels.
    void render(QPainter& painter, Stage& stage, QSize size, double pixelRatio = 1.0);
    void render(QPaintDevice& device, Stage& stage);

private:
    struct State {
        QPainter* painter;
        QTransform stageToDevice;  // includes a layer's offset
        QRectF clip;               // device-space bound of the current clip
        QTransform base;           // device pixels → the painter's coordinates
    };

    void draw(State& s, DisplayObject& obj, const QTransform& parentWorld, const ColorTransform& parentCt,
              bool skipFilters = false);
    void drawContent(State& s, DisplayObject& obj, const QTransform& world, const ColorTransform& ct);
    void drawGraphics(State& s, const Graphics& g, const QTransform& world, const ColorTransform& ct);
    void drawBitmap(State& s, const Bitmap& bmp, const QTransform& world, const ColorTransform& ct);
    void drawText(State& s, const TextField& text, const QTransform& world, const ColorTransform& ct);
    // Draws a small vector object from its pixel cache (rebuilt when stale);
    // false when the object is too large to keep as pixels.
    template <class Paint>
    bool drawCached(State& s, const QRectF& local, struct RasterCache& cache, unsigned long long revision,
                    const QTransform& world, const ColorTransform& ct, Paint paint);
    void drawTextDirect(State& s, const TextField& text, const QTransform& world, const ColorTransform& ct);
    // The caret and the selection of a field that has the focus.
    void drawTextFocus(State& s, const TextField& text, const QTransform& world, const ColorTransform& ct);
    // A picture resampled for one device size, shared by every Bitmap showing it
    // (each level's scene is made anew; its picture need not be resampled again).
    const QImage& resampled(const QImage& source, QSize size, bool smooth);
    struct Resampled {
        qint64 source;
        QSize size;
        bool smooth;
        QImage image;
    };
    std::deque<Resampled> resampled_;  // most recent first, a few at most

    void drawFiltered(State& s, DisplayObject& obj, const QTransform& parentWorld, const QTransform& world,
                      const ColorTransform& parentCt);
};

}  // namespace rt
