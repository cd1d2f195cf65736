#pragma once

#include "ColorTransform.h"

#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QTransform>
#include <cstdint>
#include <vector>

namespace rt {

class DisplayObject;
class Stage;

// What changed on the stage since the last render: whether anything drawn differs at all,
// and the device area to repaint (each changed piece in its old and new places).
class RenderDamage {
public:
    // A render of this device size drew the stage as it is now.
    void noteDrawn(const Stage& stage, QSize deviceSize);

    // The device area of a frame of this size whose pixels differ from the last render's:
    // whatever changed, came or went, in its old and new places. The whole frame when the
    // last render was at another size.
    QRegion damage(const Stage& stage, QSize deviceSize);
    // Whether drawing the stage now would give other pixels than the last render did (any
    // render, whatever its size).
    bool changedSinceLastRender(const Stage& stage);

    // Everything the drawing of an object reads, in drawing order: the object itself, its
    // matrix, colour transform, filters and mask, its content's revisions and its children.
    // Two equal records draw the same pixels.
    static void recordObject(const DisplayObject& obj, std::vector<double>& out);
    // The focus rectangle on the device (empty when none shows).
    static QRect focusRect(const Stage& stage, QSize deviceSize);

private:
    static void record(const Stage& stage, std::vector<double>& out);
    std::vector<double> lastDrawn_;
    std::vector<double> now_;
    bool drawn_ = false;

    // One drawn piece of a frame (a shape, picture, text, a sprite's own drawing, a filtered
    // object as a whole, or the focus rectangle): where it lands on the device and a hash of
    // everything its pixels depend on, including the piece drawn just before it (its stacking).
    struct Piece {
        const void* id;
        std::uint64_t hash;
        QRect rect;
    };
    static void collectPieces(const Stage& stage, QSize deviceSize, std::vector<Piece>& out);
    static void collectPieces(const DisplayObject& obj, const QTransform& parentWorld, const ColorTransform& parentCt,
                              const QRectF& clip, std::uint64_t clipHash, const QTransform& view,
                              std::vector<Piece>& out);
    static std::uint64_t stageHash(const Stage& stage, QSize deviceSize);
    std::vector<Piece> lastPieces_;  // sorted by id
    std::vector<Piece> nowPieces_;
    QSize piecesSize_;
    std::uint64_t lastStageHash_ = 0;
};

}  // namespace rt
