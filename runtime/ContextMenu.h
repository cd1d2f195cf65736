#pragma once

#include "EventDispatcher.h"

#include <QString>
#include <memory>
#include <vector>

namespace rt {

// An entry of a context menu; selecting it sends MENU_ITEM_SELECT to it.
class ContextMenuItem : public EventDispatcher {
public:
    explicit ContextMenuItem(QString caption, bool separatorBefore = false)
        : caption(std::move(caption)), separatorBefore(separatorBefore) {}

    QString caption;
    bool separatorBefore = false;
    bool enabled = true;
    bool visible = true;
};

// One line of the menu a right press opens: a movie's own item, or one of the
// player's built-in entries.
struct ContextMenuEntry {
    // The player's own entries: "Show All", and over a text field the editing entries, which
    // act on that field as its keys would.
    enum class BuiltIn { None, ShowAll, Cut, Copy, Paste, Delete, SelectAll };

    QString caption;
    bool enabled = true;
    bool separatorBefore = false;
    std::shared_ptr<ContextMenuItem> item;  // null for a built-in entry
    BuiltIn builtIn = BuiltIn::None;
    std::weak_ptr<EventDispatcher> field;   // the text field an editing entry acts on
};

// What a right press over the movie offers: the movie's own entries, and the
// player's built-in ones unless hidden.
class ContextMenu {
public:
    void hideBuiltInItems() { builtInItemsHidden_ = true; }
    bool builtInItemsHidden() const { return builtInItemsHidden_; }

    std::vector<std::shared_ptr<ContextMenuItem>> customItems;

private:
    bool builtInItemsHidden_ = false;
};

}  // namespace rt
