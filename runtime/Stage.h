#pragma once

#include "Container.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <memory>

namespace rt {

class ContextMenu;
class Player;

// How the focus arrived: only a focus reached by Tab shows the focus rectangle.
enum class FocusCause { Program, Pointer, Tab };

enum class ScaleMode {
    ShowAll,   // uniform, the largest that fits, centred; bands in the background colour
    ExactFit,  // fills the area, scaled independently across and down
    NoScale,   // one stage pixel per device pixel, at the top left
};

// The root of the display list. Its size stays that of the movie whatever the
// scale mode; the mapping to the device is viewTransform().
class Stage : public Container {
public:
    Stage(double width, double height, QColor background);

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    QColor backgroundColor() const { return background_; }
    void setBackgroundColor(QColor c) { background_ = c; }

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode m) { scaleMode_ = m; }
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps) { frameRate_ = fps; }
    bool stageFocusRect() const { return stageFocusRect_; }
    void setStageFocusRect(bool v) { stageFocusRect_ = v; }

    // Where the stage goes on a device area, and the inverse for input. Under
    // showAll the stage is snapped to whole device pixels.
    static QTransform viewTransform(ScaleMode mode, QSizeF stage, QSizeF device);
    QTransform viewTransform(QSizeF device) const
    {
        return viewTransform(scaleMode_, QSizeF(width_, height_), device);
    }
    // The device rectangle the stage covers.
    QRectF viewRect(QSizeF device) const { return viewTransform(device).mapRect(QRectF(0, 0, width_, height_)); }

    // The focus: the object that receives key events (null: the stage itself).
    InteractiveObject* focus() const { return focusHold_.expired() ? nullptr : focus_; }
    void setFocus(InteractiveObject* obj, FocusCause cause = FocusCause::Program);
    FocusCause focusCause() const { return focusCause_; }
    // The object whose focus rectangle is drawn now, if any: the focus, reached by
    // Tab, on the stage and shown, while the stage's focus rectangle is on.
    InteractiveObject* focusRectTarget() const;

    // The last pointer position in stage coordinates.
    QPointF pointer() const { return pointer_; }
    void setPointer(QPointF p) { pointer_ = p; }
    double mouseX() const { return pointer_.x(); }
    double mouseY() const { return pointer_.y(); }

    // Mouse.hide / Mouse.show: whether the pointer is drawn over the stage.
    bool pointerHidden() const { return pointerHidden_; }
    void setPointerHidden(bool v) { pointerHidden_ = v; }

    // The movie's context menu (the root's menu, shown on a right press).
    std::shared_ptr<ContextMenu> menu() const { return contextMenu(); }

    Player* player() const { return player_; }
    void setPlayer(Player* p) { player_ = p; }

private:
    double width_, height_;
    QColor background_;
    ScaleMode scaleMode_ = ScaleMode::ShowAll;
    double frameRate_ = 24;
    bool stageFocusRect_ = true;
    InteractiveObject* focus_ = nullptr;
    FocusCause focusCause_ = FocusCause::Program;
    std::weak_ptr<EventDispatcher> focusHold_;
    QPointF pointer_;
    bool pointerHidden_ = false;
    Player* player_ = nullptr;
};

}  // namespace rt
