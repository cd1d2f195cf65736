/*
 * Keeps a range, a page size and a position, draws them as a bar, and turns mouse input into new
 * positions. The rect methods work out the layout afresh from the current size and range, and
 * drawing and press handling both use them, so what is seen and what reacts agree. A press on the
 * bar either steps through moveTo() or starts a thumb drag, which then lives on stage listeners
 * until endDrag() removes them.
 */
#include "ScrollBar.h"

#include "Stage.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

constexpr QRgb kTrack = 0xeeeeee;
constexpr QRgb kFace = 0xd4d0c8;
constexpr QRgb kLight = 0xffffff;
constexpr QRgb kShadow = 0x808080;
constexpr QRgb kArrow = 0x000000;
constexpr double kMinThumb = 8;

// A raised button face with a light top-left and a dark bottom-right edge.
void drawFace(Graphics& g, const QRectF& r)
{
    // The order matters: each fill covers part of the one before. The light one stops 1 short at
    // the right and bottom, leaving the shadow there, and the face is inset by 1 all round.
    g.beginFill(kShadow);
    g.drawRect(r.x(), r.y(), r.width(), r.height());
    g.endFill();
    g.beginFill(kLight);
    g.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
    g.endFill();
    g.beginFill(kFace);
    g.drawRect(r.x() + 1, r.y() + 1, r.width() - 2, r.height() - 2);
    g.endFill();
}

void drawArrow(Graphics& g, const QRectF& r, bool up)
{
    const double cx = r.center().x(), cy = r.center().y();
    // A width of 16 gives half = 4 and h = 2.5, a triangle 8 wide and 5 high.
    const double half = std::max(2.0, std::floor(r.width() / 4));
    const double h = half / 2 + 0.5;
    g.beginFill(kArrow);
    if (up) {
        g.moveTo(cx - half, cy + h);
        g.lineTo(cx + half, cy + h);
        g.lineTo(cx, cy - h);
    } else {
        g.moveTo(cx - half, cy - h);
        g.lineTo(cx + half, cy - h);
        g.lineTo(cx, cy + h);
    }
    g.endFill();
}

}  // namespace

ScrollBar::ScrollBar(double width, double height) : width_(width), height_(height)
{
    addEventListener(Event::MOUSE_DOWN, this, &ScrollBar::onMouseDown);
    redraw();
}

ScrollBar::~ScrollBar()
{
    // A drag may still be on, and its stage listeners call into this object.
    endDrag();
}

void ScrollBar::setSize(double width, double height)
{
    width_ = width;
    height_ = height;
    redraw();
}

void ScrollBar::setRange(int maxScrollPosition, int pageSize)
{
    max_ = std::max(0, maxScrollPosition);
    page_ = std::max(1, pageSize);
    // A shrinking range can pull the position down with it; no SCROLL is sent for that.
    position_ = std::clamp(position_, 0, max_);
    redraw();
}

void ScrollBar::setScrollPosition(int position)
{
    position = std::clamp(position, 0, max_);
    if (position == position_)
        return;
    position_ = position;
    redraw();
}

QRectF ScrollBar::upArrowRect() const
{
    // Square unless the bar is shorter than two squares; then the arrows share the height and the
    // track shrinks to nothing.
    return QRectF(0, 0, width_, std::min(width_, height_ / 2));
}

QRectF ScrollBar::downArrowRect() const
{
    const double h = std::min(width_, height_ / 2);
    return QRectF(0, height_ - h, width_, h);
}

QRectF ScrollBar::trackRect() const
{
    const double top = upArrowRect().bottom();
    return QRectF(0, top, width_, std::max(0.0, downArrowRect().top() - top));
}

QRectF ScrollBar::thumbRect() const
{
    const QRectF track = trackRect();
    if (max_ == 0 || track.height() < kMinThumb)
        return {};
    // With a track of 100, page 10 and max 40 the thumb is 100 * 10 / 50 = 20 long, and position
    // 20 puts it 80 * 20 / 40 = 40 below the track's top. The check above also keeps max_ = 0 out
    // of the division.
    const double length = std::max(kMinThumb, track.height() * page_ / (page_ + max_));
    const double top = track.top() + (track.height() - length) * position_ / max_;
    return QRectF(0, top, width_, length);
}

void ScrollBar::redraw()
{
    Graphics& g = graphics();
    g.clear();
    g.beginFill(kTrack);
    g.drawRect(0, 0, width_, height_);
    g.endFill();
    const QRectF up = upArrowRect(), down = downArrowRect();
    drawFace(g, up);
    drawArrow(g, up, true);
    drawFace(g, down);
    drawArrow(g, down, false);
    if (const QRectF thumb = thumbRect(); !thumb.isEmpty())
        drawFace(g, thumb);
}

void ScrollBar::moveTo(int position)
{
    // Callers may overshoot: a page step or a drag past an end lands on the end, and SCROLL goes
    // out only if the position really changed.
    position = std::clamp(position, 0, max_);
    if (position == position_)
        return;
    position_ = position;
    redraw();
    Event e(SCROLL);
    dispatchEvent(e);
}

void ScrollBar::onMouseDown(Event& e)
{
    if (e.target != this)
        return;
    const QPointF p = globalToLocal(QPointF(e.stageX, e.stageY));
    const QRectF thumb = thumbRect();
    // QRectF counts its edges as inside, so a point on the border with the track belongs to the
    // arrow, being tested first.
    if (upArrowRect().contains(p)) {
        moveTo(position_ - 1);
    } else if (downArrowRect().contains(p)) {
        moveTo(position_ + 1);
    } else if (!thumb.isEmpty() && thumb.contains(p)) {
        Stage* s = stage();
        if (!s)
            return;
        dragging_ = true;
        grab_ = p.y() - thumb.top();
        // The stage is remembered weakly: endDrag() can reach the same one even after the bar has
        // left it, and the bar doesn't keep it alive.
        dragStage_ = s->weak_from_this();
        s->addEventListener(Event::MOUSE_MOVE, this, &ScrollBar::onStageMove);
        s->addEventListener(Event::MOUSE_UP, this, &ScrollBar::onStageUp);
        s->addEventListener(Event::MOUSE_LEAVE, this, &ScrollBar::onStageUp);
    } else if (!thumb.isEmpty()) {
        moveTo(p.y() < thumb.top() ? position_ - page_ : position_ + page_);
    }
}

void ScrollBar::onStageMove(Event& e)
{
    if (!dragging_)
        return;
    const QRectF track = trackRect();
    const double travel = track.height() - thumbRect().height();
    if (travel <= 0)
        return;
    const double top = globalToLocal(QPointF(e.stageX, e.stageY)).y() - grab_;
    // The inverse of thumbRect(): with a travel of 80 and max 40, a top 42 below the track's start
    // gives 21. Rounding makes the thumb move in whole positions.
    moveTo(int(std::lround((top - track.top()) / travel * max_)));
}

void ScrollBar::onStageUp(Event&)
{
    endDrag();
}

void ScrollBar::endDrag()
{
    dragging_ = false;
    // Without a drag the pointer is empty and there is nothing to remove.
    if (auto s = dragStage_.lock()) {
        s->removeEventListener(Event::MOUSE_MOVE, this, &ScrollBar::onStageMove);
        s->removeEventListener(Event::MOUSE_UP, this, &ScrollBar::onStageUp);
        s->removeEventListener(Event::MOUSE_LEAVE, this, &ScrollBar::onStageUp);
    }
    dragStage_.reset();
}

}  // namespace rt
