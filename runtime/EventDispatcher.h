#pragma once

#include "Event.h"

#include <QVarLengthArray>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// Identifies a handler, so that registering the same handler twice is one
// registration and removing it once removes it. A member function and its object
// make a key; a free-standing function gets a key from a token the caller keeps.
struct ListenerKey {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};

    template <class T, class M>
    static ListenerKey of(T* obj, M T::*member)
    {
        static_assert(sizeof(member) <= sizeof(std::array<unsigned char, 2 * sizeof(void*)>));
        ListenerKey key;
        key.object = obj;
        std::memcpy(key.method.data(), &member, sizeof(member));
        return key;
    }
    static ListenerKey token(const void* owner, int slot = 0)
    {
        ListenerKey key;
        key.object = owner;
        std::memcpy(key.method.data(), &slot, sizeof(slot));
        return key;
    }
    bool operator==(const ListenerKey&) const = default;
};

class FrameQueue;
class Player;

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    void addEventListener(const std::string& type, ListenerKey key, Listener fn);
    void removeEventListener(const std::string& type, ListenerKey key);

    // obj->method(event) as a handler, keyed by (obj, method).
    template <class T>
    void addEventListener(const std::string& type, T* obj, void (T::*method)(Event&))
    {
        addEventListener(type, ListenerKey::of(obj, method), [obj, method](Event& e) { (obj->*method)(e); });
    }
    template <class T>
    void removeEventListener(const std::string& type, T* obj, void (T::*method)(Event&))
    {
        removeEventListener(type, ListenerKey::of(obj, method));
    }

    bool hasEventListener(const std::string& type) const;

    // Runs this object's listeners for the event, as its current target. Listeners
    // added during the pass wait for the next event; removed ones are skipped.
    void invokeListeners(Event& event);

    // Target phase then bubbling (when the event bubbles) through the parents.
    virtual bool dispatchEvent(Event& event);

    // The parent this event bubbles to; display objects answer their container.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

protected:
    // The frame queue of the player this object belongs to: its stage's player, else the
    // player it joined before, else the player whose handler runs now (Player::current()).
    // Null when there is no player at all.
    std::shared_ptr<FrameQueue> frameHome();
    // Moves this object's frame-tick registration and waiting frame script to `home`
    // (an object put on another player's stage follows that player).
    void settleFrameHome(const std::shared_ptr<FrameQueue>& home);
    // The player of the stage this object is on (display objects answer theirs).
    virtual Player* stagePlayer() const { return nullptr; }

    std::weak_ptr<FrameQueue> frameHome_;
    // A frame-tick listener or a frame script that found no player yet: it joins the first
    // stage the object arrives on.
    bool listenerWaits_ = false;
    bool scriptWaits_ = false;

private:
    struct Registration;
    // An event's listeners fixed as it starts: most objects have a few, kept in place.
    using Snapshot = QVarLengthArray<std::shared_ptr<Registration>, 4>;
    Snapshot snapshot(const std::string& type) const;
    void invoke(Event& event, const Snapshot& listeners);

    struct Registration {
        std::string type;
        ListenerKey key;
        Listener fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Registration>> listeners_;
};

}  // namespace rt
