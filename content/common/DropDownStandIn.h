#pragma once

#include <Sprite.h>

#include <QString>
#include <QStringList>

#include <memory>

namespace rt {
class TextField;
}

namespace zorvik {

class TextMaker;

// Stands in for the drop-down list of the game-over page until the runtime has one: the same
// box (a white field with an arrow) showing the selected label, with the list's item calls.
// It does not open a list.
class DropDownStandIn : public rt::Sprite {
public:
    DropDownStandIn(const TextMaker& text, double width, double height);

    void addItem(const QString& label);
    const QStringList& items() const { return items_; }
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    // The selected entry's label; empty when the list is empty.
    QString selectedItem() const { return selected_ >= 0 ? items_[selected_] : QString(); }

private:
    QStringList items_;
    int selected_ = -1;
    std::shared_ptr<rt::TextField> shown_;
};

} // namespace zorvik
