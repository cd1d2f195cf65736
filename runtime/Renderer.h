#pragma once

#include "ColorTransform.h"

#include <QImage>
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
// under a small mask costs about what the mask uncovers.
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

    // The device area of a frame of this size whose pixels differ from the last render's:
    // whatever changed, came or went, in its old and new places. The whole frame when the
    // last render was at another size. A window host repaints just that each frame.
    QRegion damage(const Stage& stage, QSize deviceSize);

    // Whether drawing the stage now would give other pixels than the last render did (any
    // render, whatever its size). A window host asks this every frame tick and repaints a
    // still frame only when the system asks it to: a still frame costs nearly nothing.
    bool changedSinceLastRender(const Stage& stage);

private:
    // The focus rectangle on the device (empty when none shows), drawn over everything.
    static QRect focusRect(const Stage& stage, QSize deviceSize);
    static int focusPenWidth(double pixelRatio);
    static void drawFocusRect(QPainter& painter, const Stage& stage, QSize deviceSize, double pixelRatio);

    // Everything the drawing of the stage reads, in drawing order: the objects themselves,
    // their matrices, colour transforms, filters and masks, and their content's revisions.
    // Two equal records draw the same pixels.
    static void record(const Stage& stage, std::vector<double>& out);
    static void recordObject(const DisplayObject& obj, std::vector<double>& out);
    std::vector<double> lastDrawn_;
    std::vector<double> now_;
    bool drawn_ = false;

    struct State {
        QPainter* painter;
        QTransform stageToDevice;  // includes a layer's offset
        QRectF clip;               // device-space bound of the current clip
        QTransform base;           // device pixels → the painter's coordinates
        QRectF area;               // the part of the device being drawn
    };

    void renderArea(QPainter& painter, Stage& stage, QSize size, double pixelRatio, const QRegion* area);

    // One drawn piece of a frame (a shape, picture, text, a sprite's own drawing, or a
    // filtered object as a whole): where it lands on the device and a hash of everything its
    // pixels depend on, including the piece drawn just before it (its stacking).
    struct Piece {
        const void* id;
        std::uint64_t hash;
        QRect rect;
    };
    static void collectPieces(const Stage& stage, QSize deviceSize, std::vector<Piece>& out);
    static void collectPieces(const DisplayObject& obj, const QTransform& parentWorld, const ColorTransform& parentCt,
                              const QRectF& clip, std::uint64_t clipHash, const QTransform& view,
                              std::vector<Piece>& out);
    std::vector<Piece> lastPieces_;  // sorted by id
    std::vector<Piece> nowPieces_;
    QSize piecesSize_;
    std::uint64_t lastStageHash_ = 0;

    // Filtered objects' layers, by object, with a hash of what they were drawn from.
    struct FilteredLayer {
        std::uint64_t key = 0;
        QImage image;
        std::uint64_t usedAt = 0;
    };
    static constexpr std::uint64_t kLayerKeptRenders = 240;
    static constexpr qint64 kWholeLayerPixels = 512 * 512;
    std::unordered_map<const DisplayObject*, FilteredLayer> layers_;
    std::uint64_t renders_ = 0;
    std::vector<double> layerRecord_;
    static void recordLayer(const DisplayObject& obj, std::vector<double>& out);
    static std::uint64_t stageHash(const Stage& stage, QSize deviceSize);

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
    std::deque<Resampled> resampled_;  // most recent first, a few at most, of pictures on the stage
    std::vector<qint64> liveSources_;
    // The pictures the objects under `obj` show.
    static void collectSources(const DisplayObject& obj, std::vector<qint64>& out);

    void drawFiltered(State& s, DisplayObject& obj, const QTransform& parentWorld, const QTransform& world,
                      const ColorTransform& parentCt);
};

}  // namespace rt
