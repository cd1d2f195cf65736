#pragma once

#include "ContextMenu.h"
#include "LoaderInfo.h"
#include "Random.h"
#include "Renderer.h"
#include "Scheduler.h"
#include "Stage.h"
#include "Tweener.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPainter;

namespace rt {

class FrameQueue;
class InteractiveObject;
class Library;
class MovieClip;
class SoundMixer;

// The phases of one frame tick, always in this order.
enum class FramePhase {
    Idle,
    AdvanceTimelines,  // every playing clip on the stage moves one frame
    FrameScripts,      // the scripts of the frames just entered
    FrameTick,         // tweens first, then every frame-tick listener
    Render,            // the frame is ready to be drawn
};

enum class CursorShape { Arrow, Hand, Hidden };
enum class TabDirection { Forward, Backward };

struct MovieSettings {
    double width = 650;
    double height = 500;
    double frameRate = 24;
    QColor background = Qt::white;
    ScaleMode scaleMode = ScaleMode::ShowAll;
    double bytesTotal = 0;  // the movie's size, reported as loaded at start
    std::string url;
    // Math.random's seed. None: one from the system's random source, new at every start, so
    // that no two runs of a program draw alike; tests and tools fix one to repeat a run.
    std::optional<std::uint64_t> seed;
    // Whether a right press opens the movie's context menu; without it a right press opens
    // nothing.
    bool contextMenu = true;
};

// Plays one movie: owns the stage, the clock, the tween kit, the library and the
// root clip. It moves only when told: advance() by the Qt player from a monotonic
// clock or by a test from a manual one; input arrives in stage coordinates.
class Player {
public:
    using RootFactory = std::function<std::shared_ptr<MovieClip>(Player&)>;

    explicit Player(MovieSettings settings = {});
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Makes the root clip (the factory may use the player, e.g. its stage), puts it
    // on the stage, runs its first frame's script and starts the frame tick. The
    // load progress and completion reach loaderInfo() at the first advance.
    void load(std::shared_ptr<Library> library, const RootFactory& makeRoot);
    // The root as a plain clip of a library symbol.
    void load(std::shared_ptr<Library> library, const std::string& rootSymbol);
    // Ends the movie: its clips leave the stage and go, and its timers, queued work and
    // tweens with them, so that nothing of it runs afterwards (its services may go next).
    void unload();

    const MovieSettings& settings() const { return settings_; }
    Stage& stage() { return *stage_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweener& tweens() { return tweens_; }
    Random& random() { return random_; }
    Library& library() { return *library_; }
    // The mixer the movie's sounds play through; null: the movie plays without sound.
    // Whoever sets it keeps it alive as long as the player.
    SoundMixer* mixer() const { return mixer_; }
    void setMixer(SoundMixer* mixer) { mixer_ = mixer; }
    LoaderInfo& loaderInfo() { return *loaderInfo_; }
    MovieClip* root() const { return root_.get(); }

    void advance(double ms);
    // To a time on the player's clock (ms since start).
    void advanceTo(double time);
    FramePhase phase() const { return phase_; }
    std::int64_t framesPlayed() const { return frames_; }

    // Input, in stage coordinates. Each event is one handler: the frame scripts its
    // gotos queue run when it returns.
    void mouseMove(QPointF stagePoint);
    void mouseDown(QPointF stagePoint, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void mouseUp(QPointF stagePoint);
    void mouseLeave();
    // A turn of the wheel over a stage point: MOUSE_WHEEL to the object there,
    // bubbling, with `delta` in lines (positive: away from the user).
    void mouseWheel(QPointF stagePoint, int delta);
    // Keys by their Windows virtual-key codes: to the focus, bubbling to the stage.
    // After the listeners, the focus does what it does itself (a text field edits;
    // Tab moves the focus).
    void keyDown(int keyCode, int charCode = 0, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void keyUp(int keyCode, int charCode = 0, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // Characters typed (what a key press produces as text), for the focus.
    void textInput(const QString& text);
    // An input method's text still being composed, shown in the focused input field at its
    // caret (cursor: where in it the caret stands); empty: none.
    void preeditInput(const QString& text, int cursor);
    // Whether the focus is an input field that takes typed text: a host lets input methods
    // (dead keys, compose, the input methods of other scripts) commit text then, and only then.
    bool focusTakesText();
    // That field's caret, in stage coordinates (empty without one).
    QRectF focusCaretRect();
    // The next (previous) object that takes the focus by Tab, in display order.
    void tabFocus(TabDirection direction);

    // What a right press at a stage point offers: the menu of the object under it
    // or of its nearest ancestor with one; built-in entries unless hidden.
    std::vector<ContextMenuEntry> contextMenuAt(QPointF stagePoint);
    // A chosen entry: a movie item gets MENU_ITEM_SELECT, as a handler of the movie.
    void selectMenuEntry(const ContextMenuEntry& entry);
    bool pointerInside() const { return pointerInside_; }
    // Runs fn as a handler of the movie (the part-two glue uses this for menu
    // selections and the like).
    void runHandler(const std::function<void()>& fn);

    // The cursor the player wants over the stage; the host shows it.
    CursorShape cursor() const { return cursor_; }
    void setCursorHandler(std::function<void(CursorShape)> fn) { cursorHandler_ = std::move(fn); }
    void setPointerHidden(bool hidden);

    // Called in the render phase of every tick (the widget schedules a repaint).
    void setFrameReadyHandler(std::function<void()> fn) { frameReady_ = std::move(fn); }

    void render(QPainter& painter, QSize size, double pixelRatio = 1.0);
    // Whether the stage would now draw other pixels than it did at the last render: a host
    // repaints a still frame only when the window system asks it to.
    bool frameChanged() { return renderer_.changedSinceLastRender(*stage_); }
    // The device area that differs from the last render (of that size), and the frame drawn
    // only there: a host repaints just what changed.
    QRegion damage(QSize deviceSize) { return renderer_.damage(*stage_, deviceSize); }
    void render(QPainter& painter, QSize size, double pixelRatio, const QRegion& deviceArea)
    {
        renderer_.render(painter, *stage_, size, pixelRatio, deviceArea);
    }
    QImage renderImage(QSize deviceSize);

    // The object under a stage point that would receive a mouse event there.
    InteractiveObject* targetAt(QPointF stagePoint);

    // This player's waiting frame scripts and frame-tick listeners.
    const std::shared_ptr<FrameQueue>& frameQueue() const { return frameQueue_; }
    // The player an object off every stage belongs to: the one whose handler (or load, or
    // time) runs now on this thread, else the newest player on it (code outside any handler,
    // such as a host or a test setting up).
    static Player* current();

private:
    // Marks this player as the one running on its thread while in scope.
    class Running;

    void tick();
    void dispatchMouse(const char* type, InteractiveObject* target, QPointF p);
    // Sends mouse-out and mouse-over when the object under the pointer changed; true if it did
    // (handlers ran, and the list may have changed).
    bool updateOver(InteractiveObject* target, QPointF p);
    // What the cursor's shape depends on: nothing while the pointer is hidden.
    InteractiveObject* cursorTargetAt(QPointF stagePoint);
    void updateCursor(InteractiveObject* target);
    InteractiveObject* keyTarget();
    void afterHandler();

    MovieSettings settings_;
    std::shared_ptr<FrameQueue> frameQueue_;
    std::shared_ptr<Stage> stage_;
    Scheduler scheduler_;
    Tweener tweens_;
    Random random_;
    Renderer renderer_;
    std::shared_ptr<Library> library_;
    SoundMixer* mixer_ = nullptr;
    std::shared_ptr<LoaderInfo> loaderInfo_;
    std::shared_ptr<MovieClip> root_;

    FramePhase phase_ = FramePhase::Idle;
    std::int64_t frames_ = 0;
    // The clips playing on the stage when a tick last looked, in display order, and the tree
    // generation they were found at: the next tick takes them again while it stands still.
    std::vector<std::weak_ptr<MovieClip>> playingClips_;
    std::optional<std::uint64_t> playingGeneration_;
    // The storage a tick holds its playing clips and its frame-tick listeners in, kept for
    // the next one.
    std::vector<std::shared_ptr<MovieClip>> tickClips_;
    std::vector<EventDispatcher*> tickListeners_;
    std::vector<std::weak_ptr<EventDispatcher>> tickHolds_;

    bool pointerInside_ = false;
    bool buttonDown_ = false;
    std::weak_ptr<EventDispatcher> over_;
    std::weak_ptr<EventDispatcher> pressed_;
    CursorShape cursor_ = CursorShape::Arrow;
    std::function<void(CursorShape)> cursorHandler_;
    std::function<void()> frameReady_;
};

}  // namespace rt
