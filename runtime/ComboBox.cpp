#include "ComboBox.h"

#include "TextField.h"

namespace rt {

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
    shown_->setBoxSize(width - height, height);
    shown_->setSelectable(false);
    shown_->setMouseEnabled(false);
    addChild(shown_);
    setButtonMode(true);
}

ComboBox::~ComboBox() = default;

void ComboBox::addItem(const QString& label)
{
    items_ << label;
    if (selected_ < 0)
        setSelectedIndex(0);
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

}  // namespace rt
