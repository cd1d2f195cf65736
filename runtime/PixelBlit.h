#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRgb>

#include <cstdint>
#include <vector>

// The renderer's own pixel copies, for what needs no resampling: a picture or a kept piece
// placed at whole pixels, an opaque fill, optionally through an 8-bit coverage mask (a mask
// drawn once as pixels). They run on the calling thread in one pass over the rows, where the
// painter would split the same work over its worker threads and wait for them.
namespace rt::blit {

// Whether pixels of this format can be written (as a target) or read (as a source): 32 bits
// a pixel, premultiplied, or opaque with the alpha byte at 255.
bool supports(const QImage& image);

// How much of each target pixel a mask lets through: `alpha` (Format_Alpha8) with its top
// left on target pixel `at`; nothing gets through outside it.
struct Coverage {
    const QImage* alpha = nullptr;
    QPoint at;
};

// Fills what `area` and the target share with an opaque colour.
void fill(QImage& target, const QRect& area, QRgb colour);

// One row of `n` premultiplied pixels `source` drawn source-over on `target`, their alpha
// scaled by `opacity` (0–255) and by `cover` (one byte a pixel; null: all covered).
void blendRow(std::uint32_t* target, const std::uint32_t* source, const std::uint8_t* cover, int n,
              std::uint32_t opacity);

// Where a picture has ink: each row's runs of pixels that are not wholly transparent, short
// gaps bridged, and their pixels packed one run after another. A sparse layer (a ring of
// dots) is then drawn from a few contiguous pixels, not read whole from memory and looked
// through pixel by pixel. None (empty) where the ink fills much of the picture.
struct InkRuns {
    struct Run {
        int first, end;       // columns: the first, one past the last
        std::uint32_t start;  // where its pixels begin in `pixels`
    };
    std::vector<std::uint32_t> rows;  // row y's runs: runs[rows[y]] up to runs[rows[y + 1]]
    std::vector<Run> runs;
    std::vector<std::uint32_t> pixels;
    bool empty() const { return rows.empty(); }
};
InkRuns inkRuns(const QImage& picture);

// Draws `source` source-over on `target` with its top left on target pixel `at`, within
// `area` only, its alpha scaled by `opacity` (0–255) and by the coverage where one is given;
// from the source's ink runs where they are given (the same pixels).
void blend(QImage& target, const QRect& area, const QImage& source, QPoint at, int opacity,
           const Coverage* coverage = nullptr, const InkRuns* ink = nullptr);

// Draws `source` upright and scaled by `scaleX` × `scaleY` with its top left on target point
// `origin`, filtered bilinearly (pixel centres as the painter's smooth drawing has them),
// source-over within `area` and the picture's own extent, faded by `opacity` and the coverage.
// Makes the tiles of a picture shown magnified through a small window (the lens), where a
// resampled copy of all of it would be large.
void blendScaled(QImage& target, const QRect& area, const QImage& source, QPointF origin, double scaleX,
                 double scaleY, int opacity, const Coverage* coverage = nullptr);

// The same picture, scaled and filtered as blendScaled has it, written into all of `target`
// (a new tile): pixels whose centres the picture covers take its colour, the rest are left
// transparent. Each source row it reads is mixed across once, not once for each target row
// that reads it.
void resample(QImage& target, const QImage& source, QPointF origin, double scaleX, double scaleY);

}  // namespace rt::blit
