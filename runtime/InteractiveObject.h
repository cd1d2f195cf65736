#pragma once

#include "DisplayObject.h"

#include <memory>

namespace rt {

class ContextMenu;

// An object that can be the target of mouse and key events and hold the focus.
class InteractiveObject : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    // Off: the object's own content takes no mouse events and a click there falls
    // through to what lies beneath (children of a container are governed by
    // mouseChildren).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    // Focus hooks: the stage calls these when the focus moves to or from here.
    virtual void focusIn() {}
    virtual void focusOut() {}
    // Whether a pointer press gives this object the focus (text inputs do).
    virtual bool takesFocusOnPress() const { return false; }

    // The entries shown by a right press over this object (or its nearest
    // ancestor with a menu); null: the ancestor's menu or the stage's.
    std::shared_ptr<ContextMenu> contextMenu() const { return contextMenu_; }
    void setContextMenu(std::shared_ptr<ContextMenu> menu) { contextMenu_ = std::move(menu); }

private:
    bool mouseEnabled_ = true;
    std::shared_ptr<ContextMenu> contextMenu_;
};

}  // namespace rt
