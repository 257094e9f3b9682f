#pragma once

#include "engine/core/Args.h"
#include "engine/core/Delegate.h"
#include "framework/bus/GlobalEventType.h"

#include <string>
#include <string_view>

namespace ringside::GameFramework {

/// The message bus. A send calls the handlers that are subscribed as it begins, in the order they subscribed, before
/// it returns. An exception in a handler goes to the sender. Most classes subscribe through Listener, below.
class MsgDispatcher {
public:
    using EventHandler = Delegate<void(const Args&)>;
    /// Where a subscription went, for taking it back without a search.
    using Place = Event<const Args&>::Place;

    static Place AddEventListener(std::string_view type, EventHandler eventHandle);
    /// Removes the latest subscription of that handler.
    static void RemoveEventListener(std::string_view type, const EventHandler& eventHandle);
    /// Removes the subscription at that place if it is still there, else the latest of that handler; one whose object
    /// is gone, and which is never called again, is else left to the next sweep of the list.
    static void RemoveEventListener(std::string_view type, const EventHandler& eventHandle, Place place);
    static bool HasEventListener(std::string_view type);

    static void SendMessage(std::string_view type, const Args& parms = {});
    /// Sends in the next pass of the UpdateManager.
    static void SendMessageDelay(std::string_view type);
    static void SendMessageDelay(std::string_view type, Args parms);

    /// Drops all subscriptions and queued messages.
    static void ClearEvent();
    /// The number of subscriptions under all names, for leak checks.
    static int ListenerCount();
};

/// The name of a message for one module, world or fighter: the base name with the ids after it.
template <class... Ids>
std::string Channel(std::string_view base, Ids... ids) {
    return (std::string{base} + ... + std::to_string(static_cast<int>(ids)));
}

/// A second base for an Object that hears messages: `class Room : public Object, public Listener`. Its subscriptions
/// end with it, so it only ever unsubscribes to stop hearing earlier.
class Listener {
public:
    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    virtual ~Listener() { StopListening(); }

protected:
    /// The method takes `const Args&` or nothing.
    template <class T, class Method>
    void Listen(std::string_view type, Method T::*method) {
        Subscribe(type, {static_cast<T*>(this), method});
    }

    template <class Closure>
    requires std::is_class_v<Closure>
    void Listen(std::string_view type, Closure closure) {
        Subscribe(type, {&dynamic_cast<Object&>(*this), std::move(closure)});
    }

    /// Ends its subscriptions to that message.
    void StopListening(std::string_view type);
    /// Ends all of them.
    void StopListening();

private:
    struct Subscription {
        std::string type;
        MsgDispatcher::EventHandler handler;
        MsgDispatcher::Place place;
    };

    void Subscribe(std::string_view type, MsgDispatcher::EventHandler handler);

    std::vector<Subscription> m_subscriptions;
};

}  // namespace ringside::GameFramework
