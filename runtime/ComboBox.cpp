#include "ComboBox.h"

#include "KeyCodes.h"
#include "DropDownList.h"
#include "Shape.h"
#include "Stage.h"
#include "TextField.h"

#include <QFontMetricsF>
#include <algorithm>

namespace rt {

namespace {

using namespace KeyCode;

// The character a key types for the letter jump: the typed character when the
// player reports one, else the key of a letter or digit.
QChar typedLetter(const Event& e)
{
    if (e.charCode > 32)
        return QChar(char16_t(e.charCode)).toUpper();
    if ((e.keyCode >= 'A' && e.keyCode <= 'Z') || (e.keyCode >= '0' && e.keyCode <= '9'))
        return QChar(char16_t(e.keyCode));
    return {};
}

}  // namespace

ComboBox::ComboBox(double width, double height, const QString& fontFamily, double fontSize)
    : width_(width), height_(height)
{
    auto& g = graphics();
    // The edge is drawn inside the box, which keeps the placed size exact.
    g.beginFill(0x8a8a8a, 1.0);
    g.drawRect(0, 0, width, height);
    g.endFill();
    g.beginFill(0xffffff, 1.0);
    g.drawRect(1, 1, width - 2, height - 2);
    g.endFill();
    g.beginFill(0xe2e2e2, 1.0);
    g.drawRect(width - height, 0.5, height - 0.5, height - 1);
    g.endFill();
    g.beginFill(0x333333, 1.0);
    g.moveTo(width - height * 0.75, height * 0.38);
    g.lineTo(width - height * 0.25, height * 0.38);
    g.lineTo(width - height * 0.5, height * 0.68);
    g.lineTo(width - height * 0.75, height * 0.38);
    g.endFill();

    shown_ = std::make_shared<TextField>();
    shown_->setFontFamily(fontFamily);
    shown_->setFontSize(fontSize);
    shown_->setSelectable(false);
    shown_->setMouseEnabled(false);
    // The line sits in the middle of the box, as in the list's rows.
    const double line = QFontMetricsF(shown_->font()).height();
    shown_->setBoxSize(width - height, line + 2 * TextField::kGutter);
    shown_->setX(1);
    shown_->setY((height - line) / 2 - TextField::kGutter);
    addChild(shown_);
    // A long label stops at the arrow button.
    shownClip_ = std::make_shared<Shape>();
    shownClip_->graphics().beginFill(0);
    shownClip_->graphics().drawRect(1, 1, width - height - 1, height - 2);
    shownClip_->graphics().endFill();
    addChild(shownClip_);
    shown_->setMask(shownClip_);
    setButtonMode(true);

    list_ = std::make_shared<DropDownList>(*this, width, kRowHeight, fontFamily, fontSize);
    list_->setName("dropdown");

    addEventListener(Event::MOUSE_DOWN, this, &ComboBox::onMouseDown);
    addEventListener(Event::KEY_DOWN, this, &ComboBox::onKeyDown);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &ComboBox::onRemovedFromStage);
}

ComboBox::~ComboBox()
{
    // The list points back here: it must not outlive the box on the stage.
    close();
}

void ComboBox::addItem(const QString& label)
{
    items_ << label;
    if (selected_ < 0)
        setSelectedIndex(0);
    if (isOpen())
        list_->reset(list_->highlightedIndex());
}

QString ComboBox::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_[index] : QString();
}

void ComboBox::setSelectedIndex(int index)
{
    if (index < 0 || index >= items_.size())
        return;
    selected_ = index;
    shown_->setText(items_[index]);
}

bool ComboBox::isOpen() const
{
    return list_->parent() != nullptr;
}

void ComboBox::open()
{
    Stage* s = stage();
    if (isOpen() || !s)
        return;
    list_->reset(selected_);
    s->addChild(list_);
    place();
    listenedStage_ = s->weak_from_this();
    s->addEventListener(Event::MOUSE_DOWN, this, &ComboBox::onStageMouseDown);
    list_->addEventListener(Event::ENTER_FRAME, this, &ComboBox::onFrame);
}

void ComboBox::close()
{
    forgetStage();
    list_->removeEventListener(Event::ENTER_FRAME, this, &ComboBox::onFrame);
    if (Container* holder = list_->parent())
        holder->removeChild(list_.get());
}

void ComboBox::forgetStage()
{
    if (auto s = listenedStage_.lock())
        s->removeEventListener(Event::MOUSE_DOWN, this, &ComboBox::onStageMouseDown);
    listenedStage_.reset();
}

void ComboBox::place()
{
    Stage* s = stage();
    if (!s)
        return;
    // Under the box, in the box's own units, so the list scales with it; above
    // the box when the stage ends before the list does.
    const QTransform box = globalMatrix();
    const double below = box.map(QPointF(0, height_ + list_->listHeight())).y();
    const double y = below > s->stageHeight() ? -list_->listHeight() : height_;
    list_->setMatrix(QTransform::fromTranslate(0, y) * box);
}

void ComboBox::choose(int index)
{
    const int before = selected_;
    setSelectedIndex(index);
    close();
    if (selected_ != before) {
        Event e(CHANGE);
        dispatchEvent(e);
    }
}

int ComboBox::nextStartingWith(QChar letter, int from) const
{
    const int n = length();
    for (int step = 1; step <= n; ++step) {
        const int i = ((from + step) % n + n) % n;
        if (!items_[i].isEmpty() && items_[i].front().toUpper() == letter)
            return i;
    }
    return -1;
}

void ComboBox::onMouseDown(Event&)
{
    if (Stage* s = stage())
        s->setFocus(this);
    if (isOpen())
        close();
    else
        open();
}

void ComboBox::onStageMouseDown(Event& e)
{
    if (!isOpen())
        return;
    // Presses on the box and on the list are theirs to handle.
    for (DisplayObject* o = e.targetObject(); o; o = o->parent()) {
        if (o == this || o == list_.get())
            return;
    }
    close();
}

void ComboBox::onRemovedFromStage(Event& e)
{
    if (e.target == this)
        close();
}

void ComboBox::onFrame(Event&)
{
    // The page may move under an open list.
    place();
}

void ComboBox::onKeyDown(Event& e)
{
    if (length() == 0) {
        if (e.keyCode == Escape || e.keyCode == Enter)
            close();
        return;
    }
    const bool opened = isOpen();
    const int current = opened ? list_->highlightedIndex() : selected_;
    const int page = DropDownList::kRowCount;
    int target = -1;
    switch (e.keyCode) {
    case Up:
    case Left:
        target = current - 1;
        break;
    case Down:
    case Right:
        target = current + 1;
        break;
    case PageUp:
        target = current - page;
        break;
    case PageDown:
        target = current + page;
        break;
    case Home:
        target = 0;
        break;
    case End:
        target = length() - 1;
        break;
    case Enter:
        if (opened)
            choose(current);
        return;
    case Escape:
        close();
        return;
    default:
        if (const QChar letter = typedLetter(e); !letter.isNull())
            target = nextStartingWith(letter, current);
        break;
    }
    if (target < 0 && e.keyCode != Up && e.keyCode != Left && e.keyCode != PageUp)
        return;  // not a key of ours, or no item starts with the letter
    target = std::clamp(target, 0, length() - 1);
    if (opened) {
        list_->highlight(target);
    } else if (target != selected_) {
        setSelectedIndex(target);
        Event change(CHANGE);
        dispatchEvent(change);
    }
}

}  // namespace rt
