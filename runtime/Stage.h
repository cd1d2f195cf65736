#pragma once

#include "Container.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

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

// Stage areas to repaint, in the order they were noted: where removed objects showed, and
// where changed objects showed before and show now. Each renderer reads what was noted
// after its last render; one that has fallen behind what is kept repaints everything. Any
// number of renderers may draw one stage.
class StageChanges {
public:
    void add(const QRectF& area)
    {
        if (area.isEmpty())
            return;
        if (areas_.size() >= kKept)
            dropBefore(first_ + kKept / 2);
        areas_.push_back(area);
    }
    // Counts of areas ever noted: the first still kept, and the next to come.
    std::uint64_t first() const { return first_; }
    std::uint64_t end() const { return first_ + areas_.size(); }
    // The area noted as number n (first() ≤ n < end()).
    const QRectF& at(std::uint64_t n) const { return areas_[size_t(n - first_)]; }

private:
    void dropBefore(std::uint64_t n)
    {
        const std::uint64_t drop = std::min<std::uint64_t>(n, end()) - std::min(first_, n);
        areas_.erase(areas_.begin(), areas_.begin() + std::ptrdiff_t(drop));
        first_ += drop;
    }

    // The oldest half goes when this many are kept: a renderer that draws every frame never
    // falls that far behind, and a stage that nothing renders does not grow.
    static constexpr size_t kKept = 8192;
    std::uint64_t first_ = 0;
    std::vector<QRectF> areas_;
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

    StageChanges& changes() { return changes_; }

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
    StageChanges changes_;
};

}  // namespace rt
