/*
 * Keeps a window of at most five rows over the items of the owning box: first_ is the item in the
 * top row, visible_ the number of rows in use and highlight_ the picked-out item, or −1 when there
 * are none. Wheel and scroll bar moves and calls to highlight pass through scrollTo, which settles
 * first_ and highlight_ before redraw paints them, while pointer moves change highlight_ alone.
 * Stage points become items through itemAt, and a chosen item goes back to the box through choose.
 * reset has to run before the list is used, since it takes the item count and lays out the rows.
 */
#include "DropDownList.h"

#include "ComboBox.h"
#include "ScrollBar.h"
#include "Shape.h"
#include "Stage.h"
#include "TextField.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace rt {

namespace {

constexpr QRgb kBorder = 0x646464;
constexpr QRgb kRow = 0xffffff;
constexpr QRgb kHighlight = 0x316ac5;
const QColor kText(Qt::black);
const QColor kHighlightText(Qt::white);
constexpr double kIndent = 2;  // the label's distance from the row's left edge, beside the field's own gutter

}  // namespace

DropDownList::DropDownList(ComboBox& owner, double width, double rowHeight, const QString& fontFamily,
                           double fontSize)
    : owner_(owner), width_(width), rowHeight_(rowHeight)
{
    labelLayer_ = std::make_shared<Sprite>();
    // With the labels out of the mouse's way, a press on a row's text has the list itself as
    // target, which onMouseDown and onMouseUp require.
    labelLayer_->setMouseEnabled(false);
    labelLayer_->setMouseChildren(false);
    addChild(labelLayer_);
    for (int i = 0; i < kRowCount; ++i) {
        auto label = std::make_shared<TextField>();
        label->setFontFamily(fontFamily);
        label->setFontSize(fontSize);
        label->setSelectable(false);
        label->setMouseEnabled(false);
        labels_.push_back(label);
        labelLayer_->addChild(label);
    }
    // Long labels are cut at the rows' edge rather than running under the scroll bar.
    labelClip_ = std::make_shared<Shape>();
    addChild(labelClip_);
    labelLayer_->setMask(labelClip_);

    bar_ = std::make_shared<ScrollBar>(kScrollBarWidth, rowHeight * kRowCount);
    addChild(bar_);
    bar_->addEventListener(ScrollBar::SCROLL, this, &DropDownList::onScroll);

    addEventListener(Event::MOUSE_MOVE, this, &DropDownList::onMouseMove);
    addEventListener(Event::MOUSE_DOWN, this, &DropDownList::onMouseDown);
    addEventListener(Event::MOUSE_UP, this, &DropDownList::onMouseUp);
    addEventListener(Event::MOUSE_WHEEL, this, &DropDownList::onWheel);
}

DropDownList::~DropDownList() = default;

double DropDownList::listHeight() const
{
    // An empty list still shows one blank row.
    return std::max(1, visible_) * rowHeight_ + 2;
}

double DropDownList::rowsWidth() const
{
    // Two pixels go to the border: a list 100 wide has rows of 98, or 83 beside a visible scroll
    // bar.
    return width_ - 2 - (bar_->visible() ? kScrollBarWidth : 0);
}

void DropDownList::reset(int highlight)
{
    count_ = owner_.length();
    visible_ = std::min(count_, kRowCount);
    pressedHere_ = false;
    // Set before rowsWidth is read below, as the rows narrow when the bar shows.
    bar_->setVisible(count_ > visible_);
    bar_->setX(width_ - 1 - kScrollBarWidth);
    bar_->setY(1);
    bar_->setSize(kScrollBarWidth, std::max(1, visible_) * rowHeight_);
    bar_->setRange(count_ - visible_, visible_);

    const double inner = rowsWidth();
    const QFontMetricsF metrics(labels_.front()->font());
    const double lift = (rowHeight_ - metrics.height()) / 2 - TextField::kGutter;
    for (int r = 0; r < kRowCount; ++r) {
        labels_[size_t(r)]->setBoxSize(std::max(1.0, inner - kIndent), metrics.height() + 2 * TextField::kGutter);
        labels_[size_t(r)]->setX(1 + kIndent);
        labels_[size_t(r)]->setY(1 + r * rowHeight_ + lift);
    }
    Graphics& clip = labelClip_->graphics();
    clip.clear();
    clip.beginFill(0);
    clip.drawRect(1, 1, inner, std::max(1, visible_) * rowHeight_);
    clip.endFill();

    first_ = 0;
    highlight_ = count_ > 0 ? std::clamp(highlight, 0, count_ - 1) : -1;
    // Asks for the highlighted item as top row: with 8 items and highlight 6, scrollTo clamps 6 to
    // 3, showing items 3 to 7. An empty list passes −1 and ends at 0.
    scrollTo(highlight_);
}

void DropDownList::highlight(int index)
{
    if (count_ == 0)
        return;
    // With rows 0 to 4 in view, item 7 gives first = 7 − 5 + 1 = 3, so it lands in the bottom row;
    // an item already in view leaves first as it was.
    highlight_ = std::clamp(index, 0, count_ - 1);
    int first = first_;
    if (highlight_ < first)
        first = highlight_;
    else if (highlight_ >= first + visible_)
        first = highlight_ - visible_ + 1;
    scrollTo(first);
}

void DropDownList::scrollTo(int first)
{
    // first_ is settled first because the highlight is then clamped to the rows it leaves in view:
    // scrolling from 0 to 3 moves a highlight on item 1 to item 3.
    first_ = std::clamp(first, 0, std::max(0, count_ - visible_));
    if (highlight_ >= 0)
        highlight_ = std::clamp(highlight_, first_, first_ + visible_ - 1);
    bar_->setScrollPosition(first_);
    redraw();
}

int DropDownList::itemAt(QPointF stagePoint) const
{
    const QPointF p = globalToLocal(stagePoint);
    if (p.x() < 0 || p.x() >= 1 + rowsWidth() || p.y() < 1)
        return -1;
    const int row = int(std::floor((p.y() - 1) / rowHeight_));
    // An empty list has visible_ 0, so its blank row yields no item. With rows 20 high, y = 45
    // gives row 2.
    if (row >= visible_)
        return -1;
    return first_ + row;
}

QPointF DropDownList::rowCentre(int index) const
{
    return localToGlobal(QPointF(1 + rowsWidth() / 2, 1 + (index - first_ + 0.5) * rowHeight_));
}

void DropDownList::redraw()
{
    Graphics& g = graphics();
    g.clear();
    g.beginFill(kBorder);
    g.drawRect(0, 0, width_, listHeight());
    g.endFill();
    g.beginFill(kRow);
    g.drawRect(1, 1, width_ - 2, listHeight() - 2);
    g.endFill();
    if (highlight_ >= first_ && highlight_ < first_ + visible_) {
        g.beginFill(kHighlight);
        g.drawRect(1, 1 + (highlight_ - first_) * rowHeight_, rowsWidth(), rowHeight_);
        g.endFill();
    }
    for (int r = 0; r < kRowCount; ++r) {
        TextField& label = *labels_[size_t(r)];
        const int item = first_ + r;
        label.setText(r < visible_ ? owner_.itemAt(item) : QString());
        label.setTextColor(item == highlight_ ? kHighlightText : kText);
    }
}

void DropDownList::onMouseMove(Event& e)
{
    const int item = itemAt(QPointF(e.stageX, e.stageY));
    if (item >= 0 && item != highlight_) {
        highlight_ = item;
        redraw();
    }
}

void DropDownList::onMouseDown(Event& e)
{
    // Any press on the list, the scroll bar's included: the release that ends it
    // must not choose a row.
    pressedHere_ = true;
    if (e.target != this)
        return;
    const int item = itemAt(QPointF(e.stageX, e.stageY));
    if (item >= 0)
        owner_.choose(item);
}

void DropDownList::onMouseUp(Event& e)
{
    // A press on the box, dragged onto a row and let go there, chooses that row.
    const bool fromBox = !pressedHere_;
    pressedHere_ = false;
    if (!fromBox || e.target != this)
        return;
    const int item = itemAt(QPointF(e.stageX, e.stageY));
    if (item >= 0)
        owner_.choose(item);
}

void DropDownList::onWheel(Event& e)
{
    // A positive delta moves towards the start of the list: from first_ 4, one notch of 3 gives 1.
    scrollTo(first_ - e.delta);
    // The row now under the pointer is the one highlighted.
    const int item = itemAt(QPointF(e.stageX, e.stageY));
    if (item >= 0 && item != highlight_) {
        highlight_ = item;
        redraw();
    }
}

void DropDownList::onScroll(Event&)
{
    scrollTo(bar_->scrollPosition());
}

}  // namespace rt
