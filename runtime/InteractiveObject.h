#pragma once

#include "DisplayObject.h"

#include <QPointF>
#include <QString>
#include <Qt>
#include <memory>

namespace rt {

class ContextMenu;
struct Event;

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

    // Tab moves the focus through the objects that take it this way, in display order.
    virtual bool tabEnabled() const { return false; }

    // What the object does itself once the movie's listeners have had an event
    // (a text field edits on a key, places its caret on a press); a listener that
    // calls preventDefault() stops it.
    virtual void keyDownDefault(const Event&) {}
    // Text typed while this object has the focus (one or more characters).
    virtual void textInput(const QString&) {}
    // The left button pressed on this object, and the pointer moving while it stays
    // down (wherever the pointer goes); points in the object's space.
    virtual void pressDefault(QPointF, Qt::KeyboardModifiers) {}
    virtual void dragDefault(QPointF) {}

    // The entries shown by a right press over this object (or its nearest
    // ancestor with a menu); null: the ancestor's menu or the stage's.
    std::shared_ptr<ContextMenu> contextMenu() const { return contextMenu_; }
    void setContextMenu(std::shared_ptr<ContextMenu> menu) { contextMenu_ = std::move(menu); }

private:
    bool mouseEnabled_ = true;
    std::shared_ptr<ContextMenu> contextMenu_;
};

}  // namespace rt
