#pragma once

#include "Sprite.h"

#include <QRectF>
#include <memory>

namespace rt {

class EventDispatcher;

// A vertical scroll bar over whole positions 0 … maxScrollPosition: an arrow
// button at each end moves one position, a press on the track moves a page
// towards the press, and the thumb can be dragged. Every change the player makes
// sends SCROLL to the bar; setting the position from code sends nothing.
class ScrollBar : public Sprite {
public:
    static constexpr const char* SCROLL = "scroll";

    ScrollBar(double width, double height);
    ~ScrollBar() override;

    void setSize(double width, double height);
    double barWidth() const { return width_; }
    double barHeight() const { return height_; }

    // `pageSize` positions are in view at once; it sets the thumb's length and
    // the step of a track press.
    void setRange(int maxScrollPosition, int pageSize);
    int maxScrollPosition() const { return max_; }
    int pageSize() const { return page_; }
    int scrollPosition() const { return position_; }
    // Clamped to the range.
    void setScrollPosition(int position);

    // The parts, in the bar's own space.
    QRectF upArrowRect() const;
    QRectF downArrowRect() const;
    QRectF trackRect() const;
    QRectF thumbRect() const;

    bool dragging() const { return dragging_; }

private:
    void redraw();
    void moveTo(int position);
    void endDrag();
    void onMouseDown(Event& e);
    void onStageMove(Event& e);
    void onStageUp(Event& e);

    double width_, height_;
    int max_ = 0;
    int page_ = 1;
    int position_ = 0;
    bool dragging_ = false;
    double grab_ = 0;  // where the thumb was taken, from its top
    std::weak_ptr<EventDispatcher> dragStage_;
};

}  // namespace rt
