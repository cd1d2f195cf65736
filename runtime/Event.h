#pragma once

#include <memory>
#include <string>

namespace rt {

class EventDispatcher;
class DisplayObject;

// One event record for every kind of event: the fields a kind does not use stay at
// their defaults. Types are plain strings so that a movie may send its own.
struct Event {
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* MOUSE_LEAVE = "mouseLeave";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* MENU_ITEM_SELECT = "menuItemSelect";
    static constexpr const char* CHANGE = "change";

    explicit Event(std::string type_, bool bubbles_ = false) : type(std::move(type_)), bubbles(bubbles_) {}

    std::string type;
    bool bubbles = false;
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;

    // Mouse: the pointer in stage coordinates and in the current target's space.
    double stageX = 0, stageY = 0;
    double localX = 0, localY = 0;
    bool buttonDown = false;
    // Wheel: lines to scroll, positive away from the user (three for one notch).
    int delta = 0;
    // Keys.
    int keyCode = 0;
    int charCode = 0;
    bool shiftKey = false, ctrlKey = false, altKey = false;
    // Loading.
    double bytesLoaded = 0, bytesTotal = 0;

    void stopPropagation() { propagationStopped = true; }
    void stopImmediatePropagation() { propagationStopped = immediateStopped = true; }
    // Stops what the target would do itself (a text field's editing of a key).
    void preventDefault() { defaultPrevented = true; }
    bool defaultPrevented = false;
    bool propagationStopped = false;
    bool immediateStopped = false;

    // The target and current target as display objects (null when they are not).
    DisplayObject* targetObject() const;
    DisplayObject* currentObject() const;
};

}  // namespace rt
