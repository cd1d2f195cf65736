/*
 * Draws a white box with an arrow button at its right end and keeps the label field beside that
 * button in step with selected_, which changes only in setSelectedIndex.
 */
#include "DropDownStandIn.h"

#include "TextMaker.h"

namespace zorvik {

DropDownStandIn::DropDownStandIn(const TextMaker& text, double width, double height)
{
    auto& g = graphics();
    g.lineStyle(1, 0x8a8a8a, 1.0);
    g.beginFill(0xffffff, 1.0);
    g.drawRect(0, 0, width, height);
    g.endFill();
    g.lineStyle();
    g.beginFill(0xe2e2e2, 1.0);
    g.drawRect(width - height, 0.5, height - 0.5, height - 1);
    g.endFill();
    g.beginFill(0x333333, 1.0);
    g.moveTo(width - height * 0.75, height * 0.38);
    g.lineTo(width - height * 0.25, height * 0.38);
    g.lineTo(width - height * 0.5, height * 0.68);
    g.lineTo(width - height * 0.75, height * 0.38);
    g.endFill();
    shown_ = text.field({QStringLiteral("Arial Black"), 10, 0xff000000}, QSizeF(width - height, height),
                        rt::TextField::Align::Left);
    shown_->setMouseEnabled(false);
    addChild(shown_);
    setButtonMode(true);
}

void DropDownStandIn::addItem(const QString& label)
{
    items_ << label;
    // True only for the first label added; later ones leave the selection alone.
    if (selected_ < 0)
        setSelectedIndex(0);
}

void DropDownStandIn::setSelectedIndex(int index)
{
    // An index outside the list keeps the earlier selection and its text, so selectedItem() can
    // index items_ without a check.
    if (index < 0 || index >= items_.size())
        return;
    selected_ = index;
    shown_->setText(items_[index]);
}

} // namespace zorvik
