#pragma once

#include "ColorTransform.h"
#include "PixelBlit.h"
#include "RenderCaches.h"
#include "RenderDamage.h"

#include <QImage>
#include <QPainterPath>
#include <QRegion>
#include <cstdint>
#include <QRectF>
#include <deque>
#include <unordered_map>
#include <QSize>
#include <QTransform>
#include <vector>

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
// under a small mask costs about what the mask uncovers. This is the drawing walk;
// what changed since the last render is RenderDamage's, and what is kept between
// frames RenderCaches' (and each text's own RasterCache).
class Renderer {
public:
    // The whole stage on an area of the given size in the painter's coordinates:
    // background first, then the stage placed by its scale mode, then the focus rectangle.
    // With a pixel ratio above 1 (a high-density screen) everything is drawn at the
    // device's pixels.
    void render(QPainter& painter, Stage& stage, QSize size, double pixelRatio = 1.0);
    void render(QPaintDevice& device, Stage& stage);
    // Only `area` (device pixels) of that frame, by the same walk clipped to it: the rest of
    // the device keeps what it shows, which must be the last render at the same size.
    void render(QPainter& painter, Stage& stage, QSize size, double pixelRatio, const QRegion& area);

    // The device area of a frame of this size whose pixels differ from the last render's
    // (see RenderDamage). A window host repaints just that each frame.
    QRegion damage(Stage& stage, QSize deviceSize);

    // Whether drawing the stage now would give other pixels than the last render did (any
    // render, whatever its size). A window host asks this every frame tick and repaints a
    // still frame only when the system asks it to: a still frame costs nearly nothing.
    bool changedSinceLastRender(Stage& stage);

private:
    static int focusPenWidth(double pixelRatio);
    // The part of `area` (device pixels) that an opaque picture covers, if one is found:
    // the background needs no filling there.
    static QRect opaqueCover(const Stage& stage, const QTransform& view, const QRectF& area);
    static void drawFocusRect(QPainter& painter, const Stage& stage, QSize deviceSize, double pixelRatio);

    RenderDamage damage_;
    RenderCaches caches_;

    // A mask's clip, given to the painter only when it draws under the mask itself.
    struct PendingClip {
        QPainterPath path;
        PendingClip* outer = nullptr;  // the mask around this one, if any
        bool applied = false;
    };
    struct State {
        State(QPainter* painter, const QTransform& stageToDevice, const QRectF& clip, const QTransform& base,
              const QRectF& area, bool onStage)
            : painter(painter), stageToDevice(stageToDevice), clip(clip), base(base), area(area), onStage(onStage)
        {
        }
        QPainter* painter;
        QTransform stageToDevice;  // includes a layer's offset
        QRectF clip;               // device-space bound of the current clip
        QTransform base;           // device pixels → the painter's coordinates
        QRectF area;               // the part of the device being drawn
        // Drawing the stage itself: each object's settled shown area tells where it is.
        bool onStage;
        // The device's own pixels, when pictures and kept pieces may be copied into them
        // directly (a 32-bit image met at whole pixels); null when the painter draws all.
        QImage* target = nullptr;
        QPoint toTarget;              // device pixel → target pixel
        QRegion pixels;               // where the clip lets drawing through, device pixels
        const blit::Coverage* cover = nullptr;  // the mask drawn as pixels, in device pixels
        PendingClip* pending = nullptr;         // the innermost mask's clip
        // A kept piece being drawn: its own pixels, all of them drawn (no clip, no layer offset).
        QImage* piece = nullptr;
    };
    // The painter, clipped to every mask the walk is under.
    static QPainter& painterOf(State& s);
    static void applyClip(State& s, PendingClip* clip);
    // Where a render may write its device's pixels itself (see State::target).
    struct DirectTarget {
        QImage* image = nullptr;
        QPoint offset;
        QRegion limit;  // device pixels the painter's system clip lets through (all when empty)
    };
    static DirectTarget directTarget(QPainter& painter, QSize deviceSize, double ratio);
    // `part` of `image` with its top left on device pixel `at`, at whole pixels, faded by
    // `opacity`: by the renderer's own copy where it can, else by the painter.
    void copy(State& s, QPoint at, const QImage& image, const QRect& part, double opacity = 1.0,
              const blit::InkRuns* ink = nullptr);
    // A mask's area (device pixels, its bounds' corner on whole pixel `corner`) as pixels,
    // kept by its shape, for drawing into the device directly.
    blit::Coverage maskCoverage(const QPainterPath& path, QPoint corner);

    void renderArea(QPainter& painter, Stage& stage, QSize size, double pixelRatio, const QRegion* area);

    // A filtered object larger than this keeps only what the clip can show in its layer.
    static constexpr qint64 kWholeLayerPixels = 512 * 512;
    // A repaint of at most this many rectangles draws each on its own.
    static constexpr int kSeparateParts = 8;

    void draw(State& s, DisplayObject& obj, const QTransform& parentWorld, const ColorTransform& parentCt,
              bool skipFilters = false);
    void drawContent(State& s, DisplayObject& obj, const QTransform& world, const ColorTransform& ct);
    // A drawing from the kept pixels when it is small enough, else filled anew.
    void drawDrawing(State& s, const Graphics& g, const QTransform& world, const ColorTransform& ct);
    void drawGraphics(State& s, const Graphics& g, const QTransform& world, const ColorTransform& ct);
    void drawBitmap(State& s, const Bitmap& bmp, const QTransform& world, const ColorTransform& ct);
    void drawText(State& s, const TextField& text, const QTransform& world, const ColorTransform& ct);
    // Draws a small vector object from its pixel cache (rebuilt when stale), faded by
    // `opacity` as it is copied; false when the object is too large to keep as pixels.
    template <class CacheOf, class Paint>
    bool drawCached(State& s, const QRectF& local, CacheOf cacheOf, unsigned long long revision,
                    const QTransform& world, const ColorTransform& ct, Paint paint, double opacity = 1.0);
    void drawTextDirect(State& s, const TextField& text, const QTransform& world, const ColorTransform& ct);
    // The caret and the selection of a field that has the focus.
    void drawTextFocus(State& s, const TextField& text, const QTransform& world, const ColorTransform& ct);
    void drawFiltered(State& s, DisplayObject& obj, const QTransform& parentWorld, const QTransform& world,
                      const ColorTransform& parentCt);
};

}  // namespace rt
