#include "EventDispatcher.h"

#include "DisplayObject.h"
#include "MovieThread.h"

#include <algorithm>

namespace rt {

DisplayObject* Event::targetObject() const { return dynamic_cast<DisplayObject*>(target); }
DisplayObject* Event::currentObject() const { return dynamic_cast<DisplayObject*>(currentTarget); }

EventDispatcher::~EventDispatcher()
{
    MovieThread::current().forgetFrameListener(this);
}

void EventDispatcher::addEventListener(const std::string& type, ListenerKey key, Listener fn)
{
    for (auto& r : listeners_) {
        if (!r->removed && r->type == type && r->key == key)
            return;  // one registration per (type, handler)
    }
    listeners_.push_back(std::make_shared<Registration>(Registration{type, key, std::move(fn)}));
    if (type == Event::ENTER_FRAME)
        MovieThread::current().addFrameListener(this);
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
    if (type == Event::ENTER_FRAME && !hasEventListener(type))
        MovieThread::current().forgetFrameListener(this);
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
        if (event.propagationStopped)
            break;
    }
    return true;
}

}  // namespace rt
