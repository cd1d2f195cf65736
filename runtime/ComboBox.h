#pragma once

#include "Sprite.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace rt {

class TextField;

// The drop-down list of the pages: a closed box showing the selected label with
// an arrow button, not editable. Items are plain labels; the first one added is
// selected. A choice made by the player sends CHANGE to the box.
class ComboBox : public Sprite {
public:
    static constexpr const char* CHANGE = "change";

    // The closed box is `width` × `height` from the origin; labels are drawn in
    // the given family and pixel size.
    ComboBox(double width, double height, const QString& fontFamily = QStringLiteral("DejaVu Sans"),
             double fontSize = 10);
    ~ComboBox() override;

    void addItem(const QString& label);
    int length() const { return static_cast<int>(items_.size()); }
    const QStringList& items() const { return items_; }
    QString itemAt(int index) const;

    // -1 while the list is empty.
    int selectedIndex() const { return selected_; }
    // Out-of-range indexes are ignored. Setting from code sends no CHANGE.
    void setSelectedIndex(int index);
    // The selected entry's label; empty when the list is empty.
    QString selectedItem() const { return selected_ >= 0 ? items_[selected_] : QString(); }

    double boxWidth() const { return width_; }
    double boxHeight() const { return height_; }

private:
    double width_, height_;
    QStringList items_;
    int selected_ = -1;
    std::shared_ptr<TextField> shown_;
};

}  // namespace rt
