#pragma once

#include "ColorTransform.h"
#include "PixelBlit.h"
#include "RasterCache.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QTransform>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

namespace rt {

class DisplayObject;

// What the renderer keeps between frames besides each shape's and text's own pixels
// (RasterCache): pictures resampled for the device, and filtered objects' layers.
class RenderCaches {
public:
    // Before a render of `stage`.
    void beginRender(const DisplayObject& stage) { stage_ = &stage; }
    // After a render: layers not drawn for a while (their objects gone) are let go.
    void endRender();

    // A picture resampled for one device size, shared by every Bitmap showing it
    // (each level's scene is made anew; its picture need not be resampled again).
    const QImage& resampled(const QImage& source, QSize size, bool smooth);

    // A filtered object's layer: the object drawn and filtered, ready to copy.
    struct FilteredLayer {
        QImage image;
        blit::InkRuns ink;  // where a layer has ink, when it is sparse
        std::uint64_t usedAt = 0;
    };
    // The layer kept under a key (empty at first), marked as used by this render. Layers
    // are kept by what they show, so every object that looks alike shares one, and an
    // animation that comes again finds its frames drawn.
    FilteredLayer& layer(std::uint64_t key);
    // The key of a layer drawn of `obj` under a linear transform and the parent's colour
    // transform, at `corner` from the object's whole-pixel origin and of `size`: where the
    // object stands is the layer's place, not its content.
    std::uint64_t layerKey(const DisplayObject& obj, const QTransform& linear, const ColorTransform& parentCt,
                           QPoint corner, QSize size);

    // A picture magnified (or shrunk) upright, filtered, in square tiles of kTile device pixels:
    // tile `index` of the picture scaled by `scaleX` × `scaleY` with its top left at the origin.
    // Only the tiles a small window onto it uncovers (the lens) are made, and a few hundred kept.
    static constexpr int kTile = 64;
    const QImage& scaledTile(const QImage& source, double scaleX, double scaleY, QPoint index);

    // A mask's area as 8-bit coverage, kept under a key of its shape (empty at first), marked
    // as used by this render: a mask that only moves keeps its pixels.
    FilteredLayer& mask(std::uint64_t shape);

    // A drawing kept as pixels under a key of what it shows and how (its content, linear
    // transform and colour transform); empty at first, marked as used by this render.
    RasterCache& piece(std::uint64_t key);

private:
    struct Piece {
        RasterCache cache;
        std::uint64_t usedAt = 0;
    };
    static constexpr qint64 kPiecePixels = 4'000'000;  // 16 MB
    std::unordered_map<std::uint64_t, Piece> pieces_;
    struct Resampled {
        qint64 source;
        QSize size;
        bool smooth;
        QImage image;
    };
    std::deque<Resampled> resampled_;  // most recent first, a few at most, of pictures on the stage
    std::vector<qint64> liveSources_;
    const DisplayObject* stage_ = nullptr;
    // Copies of pictures no longer on the stage are let go.
    void dropUnusedPictures();
    // The pictures the objects under `obj` show.
    static void collectSources(const DisplayObject& obj, std::vector<qint64>& out);

    static constexpr qint64 kTilePixels = 2'000'000;  // 8 MB
    std::unordered_map<std::uint64_t, FilteredLayer> tiles_;
    static constexpr qint64 kMaskPixels = 1'000'000;  // 1 MB of coverage
    std::unordered_map<std::uint64_t, FilteredLayer> masks_;
    static constexpr std::uint64_t kLayerKeptRenders = 240;
    static constexpr qint64 kLayerPixels = 4'000'000;  // 16 MB
    std::unordered_map<std::uint64_t, FilteredLayer> layers_;
    std::uint64_t renders_ = 0;
    std::vector<double> layerRecord_;
    static void recordLayer(const DisplayObject& obj, std::vector<double>& out);
    // Lets go what was not drawn for a while, then the least recently drawn while the
    // images hold more than `most` pixels.
    template <class Map, class ImageOf>
    void keepWithin(Map& kept, qint64 most, ImageOf imageOf);
};

}  // namespace rt
