#pragma once

#include "Sprite.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace rt {

class DropDownList;
class Shape;
class TextField;

// The drop-down list of the pages: a closed box showing the selected label with
// an arrow button, not editable. Items are plain labels; the first one added is
// selected. A choice made by the player sends CHANGE to the box.
//
// A press on the box opens the list of up to five rows under it (above it when
// the stage has no room below), on top of everything on the stage. The list
// closes on a choice, on Escape, on Enter (choosing the highlighted row) and on a
// press anywhere else. The box takes the focus when pressed; its keys are the
// arrows, Page Up/Down, Home, End and a letter (the next item starting with it);
// with the list closed they change the selection directly.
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

    // The open list. Opening needs the box to be on the stage; closing changes nothing.
    bool isOpen() const;
    void open();
    void close();
    // The list's rows are this high in the box's own units.
    static constexpr double kRowHeight = 20;
    // The list, on the stage while open (kept while closed).
    DropDownList& dropdown() const { return *list_; }

    bool takesFocusOnPress() const override { return true; }
    // Tab reaches the box as it reaches the page's fields and buttons.
    bool tabEnabled() const override { return true; }
    // The keys go elsewhere now: an open list would no longer answer them.
    void focusOut() override { close(); }

private:
    friend class DropDownList;
    // The player's choice: selects, closes the list and sends CHANGE when the selection moved.
    void choose(int index);
    void place();
    // The item after `from` (wrapping round) whose label starts with `letter`; −1 if none.
    int nextStartingWith(QChar letter, int from) const;
    void onMouseDown(Event& e);
    void onKeyDown(Event& e);
    void onStageMouseDown(Event& e);
    void onRemovedFromStage(Event& e);
    void onFrame(Event& e);
    void forgetStage();

    double width_, height_;
    QStringList items_;
    int selected_ = -1;
    std::shared_ptr<TextField> shown_;
    std::shared_ptr<Shape> shownClip_;
    std::shared_ptr<DropDownList> list_;
    std::weak_ptr<EventDispatcher> listenedStage_;
};

}  // namespace rt
