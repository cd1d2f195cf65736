#include "Player.h"

#include "HitTester.h"
#include "Library.h"
#include "MovieClip.h"
#include "MovieThread.h"
#include "Sprite.h"

#include <QPainter>
#include <algorithm>

namespace rt {

namespace {

void collectPlaying(Container& box, std::vector<std::shared_ptr<MovieClip>>& out)
{
    for (const auto& child : box.children()) {
        if (child->kind() != DisplayObject::Kind::Container)
            continue;
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(child); clip && clip->isPlaying())
            out.push_back(clip);
        collectPlaying(static_cast<Container&>(*child), out);
    }
}

InteractiveObject* alive(const std::weak_ptr<EventDispatcher>& w)
{
    auto strong = w.lock();
    return strong ? dynamic_cast<InteractiveObject*>(strong.get()) : nullptr;
}

}  // namespace

Player::Player(MovieSettings settings)
    : settings_(std::move(settings)),
      stage_(std::make_shared<Stage>(settings_.width, settings_.height, settings_.background)),
      tweens_(scheduler_),
      random_(settings_.seed),
      library_(std::make_shared<Library>()),
      loaderInfo_(std::make_shared<LoaderInfo>())
{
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
    stage_->removeChildren();
    stage_->setPlayer(nullptr);
}

void Player::afterHandler()
{
    MovieThread::current().runFrameScripts();
}

void Player::load(std::shared_ptr<Library> library, const RootFactory& makeRoot)
{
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

void Player::load(std::shared_ptr<Library> library, const std::string& rootSymbol)
{
    load(std::move(library), [rootSymbol](Player& player) {
        auto def = player.library().clipDefinition(rootSymbol);
        return def ? std::make_shared<MovieClip>(def) : std::make_shared<MovieClip>();
    });
}

void Player::tick()
{
    // 1. Timelines: every clip playing at the start of the tick moves one frame,
    //    in display order; clips made during this pass wait for the next tick.
    phase_ = FramePhase::AdvanceTimelines;
    std::vector<std::shared_ptr<MovieClip>> playing;
    collectPlaying(*stage_, playing);
    for (const auto& clip : playing)
        clip->advanceFrame();

    // 2. The scripts of the frames just entered.
    phase_ = FramePhase::FrameScripts;
    MovieThread::current().runFrameScripts();

    // 3. Frame-tick handlers: tweens first, then every listener (on the list or
    //    not, playing or stopped) in the order they registered.
    phase_ = FramePhase::FrameTick;
    tweens_.update();
    MovieThread& thread = MovieThread::current();
    const auto listeners = thread.frameListeners();
    std::vector<std::weak_ptr<EventDispatcher>> holds;
    holds.reserve(listeners.size());
    for (EventDispatcher* d : listeners)
        holds.push_back(d->weak_from_this());
    for (size_t i = 0; i < listeners.size(); ++i) {
        std::shared_ptr<EventDispatcher> keep = holds[i].lock();
        const auto& now = thread.frameListeners();
        if (std::find(now.begin(), now.end(), listeners[i]) == now.end())
            continue;  // removed (or gone) during this pass
        Event e(Event::ENTER_FRAME);
        e.target = listeners[i];
        listeners[i]->invokeListeners(e);
        afterHandler();
    }

    // What lies under a still pointer may have changed.
    if (pointerInside_) {
        InteractiveObject* target = targetAt(stage_->pointer());
        updateOver(target, stage_->pointer());
        updateCursor(target);
    }

    // 4. Render.
    phase_ = FramePhase::Render;
    ++frames_;
    if (frameReady_)
        frameReady_();
    phase_ = FramePhase::Idle;
}

InteractiveObject* Player::targetAt(QPointF p)
{
    return HitTester::targetAt(*stage_, p);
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

void Player::updateOver(InteractiveObject* target, QPointF p)
{
    InteractiveObject* old = alive(over_);
    if (old == target)
        return;
    over_ = target ? target->weak_from_this() : std::weak_ptr<EventDispatcher>();
    if (old)
        dispatchMouse(Event::MOUSE_OUT, old, p);
    if (target)
        dispatchMouse(Event::MOUSE_OVER, target, p);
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
    stage_->setPointerHidden(hidden);
    updateCursor(pointerInside_ ? targetAt(stage_->pointer()) : nullptr);
}

void Player::mouseMove(QPointF p)
{
    stage_->setPointer(p);
    pointerInside_ = true;
    InteractiveObject* target = targetAt(p);
    updateOver(target, p);
    // The over/out handlers may have changed the list.
    target = targetAt(p);
    dispatchMouse(Event::MOUSE_MOVE, target, p);
    updateCursor(targetAt(p));
}

void Player::mouseDown(QPointF p)
{
    if (!pointerInside_ || stage_->pointer() != p)
        mouseMove(p);
    InteractiveObject* target = targetAt(p);
    buttonDown_ = true;
    pressed_ = target ? target->weak_from_this() : std::weak_ptr<EventDispatcher>();
    if (target && target->takesFocusOnPress())
        stage_->setFocus(target);
    dispatchMouse(Event::MOUSE_DOWN, target, p);
}

void Player::mouseUp(QPointF p)
{
    if (!pointerInside_ || stage_->pointer() != p)
        mouseMove(p);
    InteractiveObject* target = targetAt(p);
    buttonDown_ = false;
    InteractiveObject* pressed = alive(pressed_);
    pressed_.reset();
    dispatchMouse(Event::MOUSE_UP, target, p);
    if (pressed && pressed == target)
        dispatchMouse(Event::CLICK, target, p);
}

void Player::mouseLeave()
{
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

void Player::keyDown(int keyCode, int charCode)
{
    InteractiveObject* target = stage_->focus() ? stage_->focus() : stage_.get();
    if (target != stage_.get() && !target->stage())
        target = stage_.get();  // the focus has left the stage
    Event e(Event::KEY_DOWN, true);
    e.keyCode = keyCode;
    e.charCode = charCode;
    target->dispatchEvent(e);
    afterHandler();
}

void Player::keyUp(int keyCode, int charCode)
{
    InteractiveObject* target = stage_->focus() ? stage_->focus() : stage_.get();
    if (target != stage_.get() && !target->stage())
        target = stage_.get();
    Event e(Event::KEY_UP, true);
    e.keyCode = keyCode;
    e.charCode = charCode;
    target->dispatchEvent(e);
    afterHandler();
}

void Player::runHandler(const std::function<void()>& fn)
{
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
