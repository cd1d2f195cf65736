#pragma once

#include "Sprite.h"

#include <QString>
#include <memory>
#include <vector>

namespace rt {

class ComboBox;
class ScrollBar;
class Shape;
class TextField;

// The open list of a ComboBox: up to five rows of its items with a scroll bar
// when there are more. One row is highlighted; it follows the pointer, and the
// box's keys move it. The box puts the list on top of the stage while it is open
// and takes it away when it closes.
class DropDownList : public Sprite {
public:
    static constexpr int kRowCount = 5;
    static constexpr double kScrollBarWidth = 15;

    DropDownList(ComboBox& owner, double width, double rowHeight, const QString& fontFamily, double fontSize);
    ~DropDownList() override;

    // Fills the rows from the box's items with `highlight` highlighted and, where
    // the items allow, at the top.
    void reset(int highlight);

    int highlightedIndex() const { return highlight_; }
    int firstVisibleIndex() const { return first_; }
    int visibleRows() const { return visible_; }
    int itemCount() const { return count_; }
    double rowHeight() const { return rowHeight_; }
    double listWidth() const { return width_; }
    double listHeight() const;

    // Highlights an item and scrolls just enough to show it.
    void highlight(int index);
    // Scrolls so that `first` is the top row (clamped); the highlight stays in view.
    void scrollTo(int first);

    // The item under a stage point, −1 off the rows.
    int itemAt(QPointF stagePoint) const;
    // The middle of an item's row in stage coordinates (it must be in view).
    QPointF rowCentre(int index) const;
    ScrollBar* scrollBar() const { return bar_.get(); }

private:
    void redraw();
    double rowsWidth() const;
    void onMouseMove(Event& e);
    void onMouseDown(Event& e);
    void onMouseUp(Event& e);
    void onWheel(Event& e);
    void onScroll(Event& e);

    ComboBox& owner_;
    double width_, rowHeight_;
    int count_ = 0;
    int visible_ = 0;
    int first_ = 0;
    int highlight_ = -1;
    bool pressedHere_ = false;
    std::vector<std::shared_ptr<TextField>> labels_;
    std::shared_ptr<Shape> labelClip_;
    std::shared_ptr<Sprite> labelLayer_;
    std::shared_ptr<ScrollBar> bar_;
};

}  // namespace rt
