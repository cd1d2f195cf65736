/*
 * Registers listeners and carries events from a target up its chain of bubble parents, working on
 * shared snapshots so that listeners may add or remove others while one runs. An object listening
 * for the frame tick is also entered in a player's frame queue, remembered weakly in frameHome_.
 * When no player can be found, listenerWaits_ records the need, and settleFrameHome makes the
 * entry once a queue is known. The same call moves an object's entries when its queue changes.
 */
#include "EventDispatcher.h"

#include "DisplayObject.h"
#include "FrameQueue.h"
#include "MovieClip.h"
#include "Player.h"

#include <algorithm>

namespace rt {

DisplayObject* Event::targetObject() const { return dynamic_cast<DisplayObject*>(target); }
DisplayObject* Event::currentObject() const { return dynamic_cast<DisplayObject*>(currentTarget); }

EventDispatcher::~EventDispatcher()
{
    // The queue holds tick listeners as bare pointers, so the entry has to go before the object
    // does; a queue that is already gone needs nothing.
    if (auto home = frameHome_.lock())
        home->forgetFrameListener(this);
}

std::shared_ptr<FrameQueue> EventDispatcher::frameHome()
{
    std::shared_ptr<FrameQueue> home;
    if (Player* p = stagePlayer())
        home = p->frameQueue();
    if (!home)
        home = frameHome_.lock();
    if (!home) {
        if (Player* p = Player::current())
            home = p->frameQueue();
    }
    // Also stores the queue found, so later calls can fall back on it after the object leaves the
    // stage.
    settleFrameHome(home);
    return home;
}

void EventDispatcher::settleFrameHome(const std::shared_ptr<FrameQueue>& home)
{
    if (!home)
        return;
    const std::shared_ptr<FrameQueue> old = frameHome_.lock();
    frameHome_ = home;
    auto* clip = dynamic_cast<MovieClip*>(this);
    if (old && old != home) {
        // Only entries the old queue really holds move over, so an object without a tick listener
        // gains none.
        if (old->hasFrameListener(this)) {
            old->forgetFrameListener(this);
            home->addFrameListener(this);
        }
        if (clip && old->hasQueued(clip)) {
            old->forgetClip(clip);
            home->queueFrameScript(clip);
        }
    }
    // The listener may have been removed while it waited, so its presence is checked again;
    // exchange clears the flag so that this happens once.
    if (std::exchange(listenerWaits_, false) && hasEventListener(Event::ENTER_FRAME))
        home->addFrameListener(this);
    if (std::exchange(scriptWaits_, false) && clip)
        home->queueFrameScript(clip);
}

void EventDispatcher::addEventListener(const std::string& type, ListenerKey key, Listener fn)
{
    for (auto& r : listeners_) {
        if (!r->removed && r->type == type && r->key == key)
            return;  // one registration per (type, handler)
    }
    listeners_.push_back(std::make_shared<Registration>(Registration{type, key, std::move(fn)}));
    if (type == Event::ENTER_FRAME) {
        if (auto home = frameHome())
            home->addFrameListener(this);
        else
            listenerWaits_ = true;
    }
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerKey key)
{
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if ((*it)->type == type && (*it)->key == key) {
            (*it)->removed = true;  // a dispatch in progress skips it
            listeners_.erase(it);
            break;
        }
    }
    // One tick entry serves all of the object's ENTER_FRAME listeners, so it goes only with the
    // last of them.
    if (type == Event::ENTER_FRAME && !hasEventListener(type)) {
        if (auto home = frameHome_.lock())
            home->forgetFrameListener(this);
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& r) { return r->type == type; });
}

EventDispatcher::Snapshot EventDispatcher::snapshot(const std::string& type) const
{
    Snapshot out;
    for (const auto& r : listeners_) {
        if (r->type == type)
            out.push_back(r);
    }
    return out;
}

void EventDispatcher::invokeListeners(Event& event)
{
    invoke(event, snapshot(event.type));
}

void EventDispatcher::invoke(Event& event, const Snapshot& listeners)
{
    if (listeners.empty())
        return;
    // Keep this object alive while its listeners run, if it is shared.
    std::shared_ptr<EventDispatcher> keep = weak_from_this().lock();
    event.currentTarget = this;
    for (const auto& r : listeners) {
        if (r->removed)
            continue;
        r->fn(event);
        if (event.immediateStopped)
            break;
    }
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    // The bubbling chain and every link's listeners are fixed before any listener
    // runs: listeners removed on the way are skipped, added ones wait for the next
    // event. Each link is kept alive while the event travels.
    struct Link {
        EventDispatcher* dispatcher;
        std::shared_ptr<EventDispatcher> keep;
        Snapshot listeners;
    };
    std::vector<Link> chain;
    for (EventDispatcher* d = this; d; d = event.bubbles ? d->bubbleParent() : nullptr)
        chain.push_back(Link{d, d->weak_from_this().lock(), d->snapshot(event.type)});
    event.target = this;
    for (const Link& link : chain) {
        link.dispatcher->invoke(event, link.listeners);
        // Tested after the whole link has run: stopPropagation lets the current object's remaining
        // listeners finish, whereas stopImmediatePropagation sets both flags and has already ended
        // invoke's loop.
        if (event.propagationStopped)
            break;
    }
    return true;
}

}  // namespace rt
