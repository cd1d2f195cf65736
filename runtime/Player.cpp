#include "Player.h"

#include "Clipboard.h"
#include "HitTester.h"
#include "Library.h"
#include "MovieClip.h"
#include "FrameQueue.h"
#include "Sprite.h"
#include "TextField.h"

#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {

namespace {

void collectPlaying(Container& box, std::vector<std::weak_ptr<MovieClip>>& out)
{
    for (const auto& child : box.children()) {
        if (child->kind() != DisplayObject::Kind::Container)
            continue;
        auto& box = static_cast<Container&>(*child);
        if (box.playsTimeline())
            out.push_back(std::static_pointer_cast<MovieClip>(child));
        collectPlaying(box, out);
    }
}

InteractiveObject* alive(const std::weak_ptr<EventDispatcher>& w)
{
    auto strong = w.lock();
    return strong ? dynamic_cast<InteractiveObject*>(strong.get()) : nullptr;
}

// The object behind a hold while it is alive and still on a stage: a handler that took it
// off the list (or freed it) between two events of a pair leaves nothing to send the
// second one to.
InteractiveObject* onStage(const std::weak_ptr<EventDispatcher>& w)
{
    InteractiveObject* obj = alive(w);
    return obj && obj->stage() ? obj : nullptr;
}

std::weak_ptr<EventDispatcher> holdOf(InteractiveObject* obj)
{
    return obj ? obj->weak_from_this() : std::weak_ptr<EventDispatcher>();
}

// Which player an object made off the stage belongs to. Nothing of a movie lives here.
thread_local Player* runningPlayer = nullptr;
thread_local std::vector<Player*> livePlayers;  // newest last

}  // namespace

class Player::Running {
public:
    explicit Running(Player* p) : previous_(std::exchange(runningPlayer, p)) {}
    ~Running() { runningPlayer = previous_; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    Player* previous_;
};

Player* Player::current()
{
    if (runningPlayer)
        return runningPlayer;
    return livePlayers.empty() ? nullptr : livePlayers.back();
}

Player::Player(MovieSettings settings)
    : settings_(std::move(settings)),
      frameQueue_(std::make_shared<FrameQueue>()),
      stage_(std::make_shared<Stage>(settings_.width, settings_.height, settings_.background)),
      tweens_(scheduler_),
      random_(settings_.seed ? *settings_.seed : QRandomGenerator::system()->generate64()),
      library_(std::make_shared<Library>()),
      loaderInfo_(std::make_shared<LoaderInfo>())
{
    livePlayers.push_back(this);
    stage_->setPlayer(this);
    stage_->setScaleMode(settings_.scaleMode);
    stage_->setFrameRate(settings_.frameRate);
    loaderInfo_->url = settings_.url;
    loaderInfo_->bytesTotal = settings_.bytesTotal;
    scheduler_.setAfterHandler([this] { afterHandler(); });
    tweens_.setAfterHandler([this] { afterHandler(); });
}

Player::~Player()
{
    const Running running(this);
    stage_->removeChildren();
    stage_->setPlayer(nullptr);
    std::erase(livePlayers, this);
}

void Player::advance(double ms)
{
    const Running running(this);
    scheduler_.advance(ms);
}

void Player::advanceTo(double time)
{
    const Running running(this);
    scheduler_.advanceTo(time);
}

void Player::afterHandler()
{
    frameQueue_->runFrameScripts();
}

void Player::load(std::shared_ptr<Library> library, const RootFactory& makeRoot)
{
    const Running running(this);
    if (library)
        library_ = std::move(library);
    root_ = makeRoot(*this);
    if (root_) {
        if (root_->name().empty())
            root_->setName("root1");
        stage_->addChild(root_);
    }
    afterHandler();

    // Pictures left for later are decoded at the first tick, while the preloader shows,
    // rather than before the program's first window or when a level starts.
    scheduler_.post([library = library_] { library->decodePictures(); });
    // The movie is in memory: it is wholly loaded as soon as it starts.
    scheduler_.post([this] {
        loaderInfo_->bytesLoaded = loaderInfo_->bytesTotal;
        Event progress(Event::PROGRESS);
        progress.bytesLoaded = progress.bytesTotal = loaderInfo_->bytesTotal;
        loaderInfo_->dispatchEvent(progress);
    });
    scheduler_.post([this] {
        Event complete(Event::COMPLETE);
        complete.bytesLoaded = complete.bytesTotal = loaderInfo_->bytesTotal;
        loaderInfo_->dispatchEvent(complete);
    });
    scheduler_.setFrameTick(stage_->frameRate(), [this] { tick(); });
}

void Player::unload()
{
    scheduler_.clear();
    tweens_.killAll();
    stage_->setFocus(nullptr);
    while (stage_->numChildren() > 0)
        stage_->removeChildAt(stage_->numChildren() - 1);
    root_.reset();
    // What the movie's going queued (a last handler's work) is dropped too.
    scheduler_.clear();
}

void Player::load(std::shared_ptr<Library> library, const std::string& rootSymbol)
{
    load(std::move(library), [rootSymbol](Player& player) {
        auto def = player.library().clipDefinition(rootSymbol);
        return def ? std::make_shared<MovieClip>(def) : std::make_shared<MovieClip>();
    });
}

void Player::tick()
{
    const Running running(this);
    // 1. Timelines: every clip playing at the start of the tick moves one frame,
    //    in display order; clips made during this pass wait for the next tick.
    phase_ = FramePhase::AdvanceTimelines;
    if (playingGeneration_ != Container::treeGeneration()) {
        playingClips_.clear();
        collectPlaying(*stage_, playingClips_);
        playingGeneration_ = Container::treeGeneration();
    }
    // Held to the end of the tick, whatever its handlers take off the list.
    std::vector<std::shared_ptr<MovieClip>> playing;
    playing.swap(tickClips_);
    for (const auto& weak : playingClips_) {
        if (auto clip = weak.lock())
            playing.push_back(std::move(clip));
    }
    for (const auto& clip : playing)
        clip->advanceFrame();

    // 2. The scripts of the frames just entered.
    phase_ = FramePhase::FrameScripts;
    frameQueue_->runFrameScripts();

    // 3. Frame-tick handlers: tweens first, then every listener (on the list or
    //    not, playing or stopped) in the order they registered.
    phase_ = FramePhase::FrameTick;
    tweens_.update();
    // The list as the pass starts, in storage kept from the last tick.
    std::vector<EventDispatcher*> listeners;
    listeners.swap(tickListeners_);
    listeners.assign(frameQueue_->frameListeners().begin(), frameQueue_->frameListeners().end());
    std::vector<std::weak_ptr<EventDispatcher>> holds;
    holds.swap(tickHolds_);
    holds.clear();
    for (EventDispatcher* d : listeners)
        holds.push_back(d->weak_from_this());
    for (size_t i = 0; i < listeners.size(); ++i) {
        std::shared_ptr<EventDispatcher> keep = holds[i].lock();
        const auto& now = frameQueue_->frameListeners();
        if (std::find(now.begin(), now.end(), listeners[i]) == now.end())
            continue;  // removed (or gone) during this pass
        Event e(Event::ENTER_FRAME);
        e.target = listeners[i];
        listeners[i]->invokeListeners(e);
        afterHandler();
    }
    tickListeners_.swap(listeners);
    holds.clear();
    tickHolds_.swap(holds);

    // What lies under a still pointer may have changed.
    if (pointerInside_) {
        const QPointF p = stage_->pointer();
        InteractiveObject* under = targetAt(p);
        // The over/out handlers may change the list, so the cursor looks again after them.
        if (updateOver(under, p))
            under = cursorTargetAt(p);
        updateCursor(under);
    }

    // 4. Render.
    phase_ = FramePhase::Render;
    ++frames_;
    if (frameReady_)
        frameReady_();
    phase_ = FramePhase::Idle;
    playing.clear();
    tickClips_.swap(playing);
}

InteractiveObject* Player::targetAt(QPointF p)
{
    return HitTester::targetAt(*stage_, p);
}

InteractiveObject* Player::cursorTargetAt(QPointF p)
{
    return stage_->pointerHidden() ? nullptr : targetAt(p);
}

void Player::dispatchMouse(const char* type, InteractiveObject* target, QPointF p)
{
    if (!target)
        return;
    Event e(type, true);
    e.stageX = p.x();
    e.stageY = p.y();
    const QPointF local = target->globalToLocal(p);
    e.localX = local.x();
    e.localY = local.y();
    e.buttonDown = buttonDown_;
    target->dispatchEvent(e);
    afterHandler();
}

bool Player::updateOver(InteractiveObject* target, QPointF p)
{
    InteractiveObject* old = alive(over_);
    if (old == target)
        return false;
    // The new target is held weakly: the old one's mouse-out handler may take it off the
    // list or free it, and then it gets no mouse-over and is not the object under the
    // pointer any more.
    const std::weak_ptr<EventDispatcher> next = holdOf(target);
    over_ = next;
    if (old)
        dispatchMouse(Event::MOUSE_OUT, old, p);
    if (InteractiveObject* t = onStage(next))
        dispatchMouse(Event::MOUSE_OVER, t, p);
    else
        over_.reset();
    return true;
}

void Player::updateCursor(InteractiveObject* target)
{
    CursorShape shape = CursorShape::Arrow;
    if (stage_->pointerHidden()) {
        shape = CursorShape::Hidden;
    } else {
        for (DisplayObject* o = target; o; o = o->parent()) {
            if (auto* s = dynamic_cast<Sprite*>(o); s && s->buttonMode() && s->useHandCursor()) {
                shape = CursorShape::Hand;
                break;
            }
        }
    }
    if (shape != cursor_) {
        cursor_ = shape;
        if (cursorHandler_)
            cursorHandler_(shape);
    }
}

void Player::setPointerHidden(bool hidden)
{
    const Running running(this);
    stage_->setPointerHidden(hidden);
    updateCursor(pointerInside_ ? cursorTargetAt(stage_->pointer()) : nullptr);
}

void Player::mouseMove(QPointF p)
{
    const Running running(this);
    stage_->setPointer(p);
    pointerInside_ = true;
    InteractiveObject* target = targetAt(p);
    updateOver(target, p);
    // The over/out handlers may have changed the list.
    target = targetAt(p);
    dispatchMouse(Event::MOUSE_MOVE, target, p);
    // A press keeps its object while the button is down: a text selection follows
    // the pointer out of its field.
    if (buttonDown_) {
        if (InteractiveObject* pressed = alive(pressed_)) {
            pressed->dragDefault(pressed->globalToLocal(p));
            afterHandler();
        }
    }
    updateCursor(cursorTargetAt(p));
}

void Player::mouseDown(QPointF p, Qt::KeyboardModifiers mods)
{
    const Running running(this);
    if (!pointerInside_ || stage_->pointer() != p)
        mouseMove(p);
    InteractiveObject* target = targetAt(p);
    buttonDown_ = true;
    const std::weak_ptr<EventDispatcher> hold = holdOf(target);
    pressed_ = hold;
    if (target && target->takesFocusOnPress())
        stage_->setFocus(target, FocusCause::Pointer);
    // Focus handlers, and then the press's own handlers, may take the target off the list:
    // what is gone is skipped.
    dispatchMouse(Event::MOUSE_DOWN, onStage(hold), p);
    if (InteractiveObject* t = onStage(hold)) {
        t->pressDefault(t->globalToLocal(p), mods);
        afterHandler();
    }
}

void Player::mouseUp(QPointF p)
{
    const Running running(this);
    if (!pointerInside_ || stage_->pointer() != p)
        mouseMove(p);
    InteractiveObject* target = targetAt(p);
    buttonDown_ = false;
    const std::weak_ptr<EventDispatcher> released = holdOf(target);
    const std::weak_ptr<EventDispatcher> pressed = std::exchange(pressed_, {});
    const bool onPressed = target && alive(pressed) == target;
    dispatchMouse(Event::MOUSE_UP, target, p);
    // A mouse-up handler may take the object off the list (a root gotoAndStop does): then
    // there is nothing left to click.
    if (InteractiveObject* t = onStage(released); onPressed && t)
        dispatchMouse(Event::CLICK, t, p);
}

void Player::mouseLeave()
{
    const Running running(this);
    if (!pointerInside_)
        return;
    pointerInside_ = false;
    if (InteractiveObject* old = alive(over_)) {
        over_.reset();
        dispatchMouse(Event::MOUSE_OUT, old, stage_->pointer());
    }
    Event e(Event::MOUSE_LEAVE);
    stage_->dispatchEvent(e);
    afterHandler();
    updateCursor(nullptr);
}

void Player::mouseWheel(QPointF p, int delta)
{
    const Running running(this);
    if (!pointerInside_ || stage_->pointer() != p)
        mouseMove(p);
    InteractiveObject* target = targetAt(p);
    if (!target)
        return;
    Event e(Event::MOUSE_WHEEL, true);
    e.stageX = p.x();
    e.stageY = p.y();
    const QPointF local = target->globalToLocal(p);
    e.localX = local.x();
    e.localY = local.y();
    e.buttonDown = buttonDown_;
    e.delta = delta;
    target->dispatchEvent(e);
    afterHandler();
}

namespace {

void setModifiers(Event& e, Qt::KeyboardModifiers mods)
{
    e.shiftKey = mods.testFlag(Qt::ShiftModifier);
    e.ctrlKey = mods.testFlag(Qt::ControlModifier);
    e.altKey = mods.testFlag(Qt::AltModifier);
}

constexpr int kTabKey = 9;
constexpr int kDeleteKey = 46;

void collectTabbable(DisplayObject& obj, std::vector<InteractiveObject*>& out)
{
    if (!obj.visible())
        return;
    auto* io = dynamic_cast<InteractiveObject*>(&obj);
    if (io && io->tabEnabled())
        out.push_back(io);
    if (obj.kind() == DisplayObject::Kind::Container) {
        for (const auto& child : static_cast<Container&>(obj).children())
            collectTabbable(*child, out);
    }
}

}  // namespace

InteractiveObject* Player::keyTarget()
{
    InteractiveObject* target = stage_->focus() ? stage_->focus() : stage_.get();
    if (target != stage_.get() && !target->stage())
        target = stage_.get();  // the focus has left the stage
    return target;
}

void Player::keyDown(int keyCode, int charCode, Qt::KeyboardModifiers mods)
{
    const Running running(this);
    InteractiveObject* target = keyTarget();
    std::weak_ptr<EventDispatcher> hold = target->weak_from_this();
    Event e(Event::KEY_DOWN, true);
    e.keyCode = keyCode;
    e.charCode = charCode;
    setModifiers(e, mods);
    target->dispatchEvent(e);
    afterHandler();
    if (e.defaultPrevented)
        return;
    if (keyCode == kTabKey) {
        tabFocus(e.shiftKey ? TabDirection::Backward : TabDirection::Forward);
        return;
    }
    // The focus does its own part only if the listeners left it the focus.
    if (InteractiveObject* t = alive(hold); t && t == keyTarget()) {
        t->keyDownDefault(e);
        afterHandler();
    }
}

void Player::keyUp(int keyCode, int charCode, Qt::KeyboardModifiers mods)
{
    const Running running(this);
    InteractiveObject* target = keyTarget();
    Event e(Event::KEY_UP, true);
    e.keyCode = keyCode;
    e.charCode = charCode;
    setModifiers(e, mods);
    target->dispatchEvent(e);
    afterHandler();
}

void Player::textInput(const QString& text)
{
    const Running running(this);
    if (text.isEmpty())
        return;
    keyTarget()->textInput(text);
    afterHandler();
}

void Player::preeditInput(const QString& text, int cursor)
{
    if (auto* field = dynamic_cast<TextField*>(keyTarget()); field && field->showsCaret())
        field->setPreedit(text, cursor);
}

bool Player::focusTakesText()
{
    auto* field = dynamic_cast<TextField*>(keyTarget());
    return field && field->showsCaret();
}

QRectF Player::focusCaretRect()
{
    auto* field = dynamic_cast<TextField*>(keyTarget());
    if (!field || !field->showsCaret())
        return {};
    const QLineF caret = field->globalMatrix().map(field->caretLine());
    return QRectF(caret.p1(), caret.p2()).normalized().adjusted(0, 0, 1, 0);
}

void Player::tabFocus(TabDirection direction)
{
    const Running running(this);
    std::vector<InteractiveObject*> order;
    collectTabbable(*stage_, order);
    if (order.empty())
        return;
    const auto at = std::find(order.begin(), order.end(), stage_->focus());
    const int n = int(order.size());
    int next = 0;
    if (at == order.end())
        next = direction == TabDirection::Forward ? 0 : n - 1;
    else
        next = (int(at - order.begin()) + (direction == TabDirection::Forward ? 1 : n - 1)) % n;
    stage_->setFocus(order[size_t(next)], FocusCause::Tab);
    afterHandler();
}

std::vector<ContextMenuEntry> Player::contextMenuAt(QPointF p)
{
    if (!settings_.contextMenu)
        return {};
    std::shared_ptr<ContextMenu> menu;
    for (DisplayObject* o = targetAt(p); o && !menu; o = o->parent()) {
        if (auto* io = dynamic_cast<InteractiveObject*>(o))
            menu = io->contextMenu();
    }
    // Over the stage's empty parts the movie's own menu (the root's) stands.
    if (!menu && root_)
        menu = root_->contextMenu();
    std::vector<ContextMenuEntry> entries;
    // Over a text field that can be edited or selected, its editing entries come first.
    if (auto* field = dynamic_cast<TextField*>(targetAt(p)); field && (field->type() == TextField::Type::Input || field->selectable())) {
        using BuiltIn = ContextMenuEntry::BuiltIn;
        const bool editable = field->type() == TextField::Type::Input;
        const bool selection = field->selectionEndIndex() > field->selectionBeginIndex();
        const std::weak_ptr<EventDispatcher> hold = field->weak_from_this();
        auto add = [&](const char* caption, bool enabled, BuiltIn kind) {
            entries.push_back({QString::fromLatin1(caption), enabled, false, nullptr, kind, hold});
        };
        if (editable)
            add("Cut", selection, BuiltIn::Cut);
        add("Copy", selection, BuiltIn::Copy);
        if (editable) {
            add("Paste", !Clipboard::text().isEmpty(), BuiltIn::Paste);
            add("Delete", selection, BuiltIn::Delete);
        }
        add("Select All", !field->text().isEmpty(), BuiltIn::SelectAll);
    }
    const std::size_t editing = entries.size();
    if (menu) {
        for (const auto& item : menu->customItems) {
            if (item && item->visible)
                entries.push_back({item->caption, item->enabled,
                                   item->separatorBefore || (entries.size() == editing && editing > 0), item,
                                   ContextMenuEntry::BuiltIn::None, {}});
        }
    }
    if (!menu || !menu->builtInItemsHidden()) {
        entries.push_back({QStringLiteral("Show All"), stage_->scaleMode() != ScaleMode::ShowAll, !entries.empty(),
                           nullptr, ContextMenuEntry::BuiltIn::ShowAll, {}});
    }
    return entries;
}

void Player::selectMenuEntry(const ContextMenuEntry& entry)
{
    if (!entry.enabled)
        return;
    if (entry.item) {
        runHandler([item = entry.item] {
            Event e(Event::MENU_ITEM_SELECT);
            item->dispatchEvent(e);
        });
        return;
    }
    using BuiltIn = ContextMenuEntry::BuiltIn;
    if (entry.builtIn == BuiltIn::ShowAll) {
        stage_->setScaleMode(ScaleMode::ShowAll);
        return;
    }
    // An editing entry: the field takes the focus and the entry's keys are pressed there,
    // so that it edits exactly as the keys do (the field's limit, its change event).
    auto* field = dynamic_cast<TextField*>(alive(entry.field));
    if (!field || !field->stage())
        return;
    int key = 0;
    Qt::KeyboardModifiers mods = Qt::ControlModifier;
    switch (entry.builtIn) {
    case BuiltIn::Cut: key = 'X'; break;
    case BuiltIn::Copy: key = 'C'; break;
    case BuiltIn::Paste: key = 'V'; break;
    case BuiltIn::SelectAll: key = 'A'; break;
    case BuiltIn::Delete: key = kDeleteKey; mods = Qt::NoModifier; break;
    case BuiltIn::None:
    case BuiltIn::ShowAll: return;
    }
    if (stage_->focus() != field) {
        // The focus moves by the pointer, as the right press that opened the menu was; the
        // selection the menu was opened on is kept.
        const int anchor = field->selectionBeginIndex(), caret = field->selectionEndIndex();
        stage_->setFocus(field, FocusCause::Pointer);
        field->setSelection(anchor, caret);
    }
    keyDown(key, 0, mods);
    keyUp(key, 0, mods);
}

void Player::runHandler(const std::function<void()>& fn)
{
    const Running running(this);
    fn();
    afterHandler();
}

void Player::render(QPainter& painter, QSize size, double pixelRatio)
{
    renderer_.render(painter, *stage_, size, pixelRatio);
}

QImage Player::renderImage(QSize deviceSize)
{
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    render(painter, deviceSize);
    return image;
}

}  // namespace rt
