/*
 * Maps message names to lists of handlers and calls them, either at once or from a queue emptied
 * in the update pass. The map and the queue live in one Bus shared through the Runtime, which the
 * static methods look up when called. Listener sits on top: it records the name, handler and place
 * of each subscription it makes, and uses those records to take them back.
 */
#include "framework/bus/MsgDispatcher.h"

#include "engine/core/Runtime.h"
#include "framework/update/UpdateManager.h"
#include "framework/util/Util.h"

#include <exception>
#include <unordered_map>

namespace ringside::GameFramework {
namespace {

// Together with std::equal_to this lets find take a string_view without building a std::string for
// each send.
struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

struct DelayEventData {
    std::string type;
    Args parms;
};

class Bus : public Object {
public:
    // Registering here suffices: a message is queued only through the shared Bus, so by then the
    // bus has already joined the update pass.
    Bus() { UpdateManager::AddHandle({this, &Bus::CheckDelay}); }

    std::unordered_map<std::string, Event<const Args&>, NameHash, std::equal_to<>> events;
    std::vector<DelayEventData> delayEvents;

private:
    void CheckDelay() {
        // What these messages queue in their turn waits for the next frame. A failing listener ends its own send
        // only: the messages queued after it still go out, and then the first failure goes on to the frame.
        std::exception_ptr failure;
        for (const DelayEventData& event : std::exchange(delayEvents, {})) {
            try {
                MsgDispatcher::SendMessage(event.type, event.parms);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        if (failure) std::rethrow_exception(failure);
    }
};

}  // namespace

MsgDispatcher::Place MsgDispatcher::AddEventListener(std::string_view type, EventHandler eventHandle) {
    // The name is copied only for a message that nobody heard yet.
    auto& events = Shared<Bus>().events;
    auto found = events.find(type);
    if (found == events.end()) found = events.try_emplace(std::string{type}).first;
    return found->second.Add(std::move(eventHandle));
}

namespace {

template <class Remove>
void RemoveFrom(std::string_view type, const Remove& remove) {
    // Destructors come here, and must not bring the bus back while the Runtime ends.
    Bus* bus = Runtime::Exists() ? Runtime::Current().Find<Bus>() : nullptr;
    if (!bus) return;
    const auto found = bus->events.find(type);
    if (found == bus->events.end()) return;
    remove(found->second);
    // Names left without handlers leave the map, so channels built from ids do not pile up once
    // their listeners unsubscribe.
    if (!found->second.Any()) bus->events.erase(found);
}

}  // namespace

void MsgDispatcher::RemoveEventListener(std::string_view type, const EventHandler& eventHandle) {
    RemoveFrom(type, [&](Event<const Args&>& event) { event.Remove(eventHandle); });
}

void MsgDispatcher::RemoveEventListener(std::string_view type, const EventHandler& eventHandle, Place place) {
    RemoveFrom(type, [&](Event<const Args&>& event) { event.Remove(eventHandle, place); });
}

bool MsgDispatcher::HasEventListener(std::string_view type) {
    const auto& events = Shared<Bus>().events;
    const auto found = events.find(type);
    return found != events.end() && found->second.Any();
}

void MsgDispatcher::SendMessage(std::string_view type, const Args& parms) {
    const auto& events = Shared<Bus>().events;
    if (const auto found = events.find(type); found != events.end()) found->second.Send(parms);
}

void MsgDispatcher::SendMessageDelay(std::string_view type) {
    if (type.empty()) {
        Util::Log("SendMessageDelay type is null");
        return;
    }
    SendMessageDelay(type, {});
}

void MsgDispatcher::SendMessageDelay(std::string_view type, Args parms) {
    // The name is copied because the caller's view need not outlive this call, while the message
    // waits for the pass.
    Shared<Bus>().delayEvents.push_back({std::string{type}, std::move(parms)});
}

void MsgDispatcher::ClearEvent() {
    Shared<Bus>().events.clear();
    Shared<Bus>().delayEvents.clear();
}

int MsgDispatcher::ListenerCount() {
    int count = 0;
    for (const auto& [type, event] : Shared<Bus>().events) count += event.Count();
    return count;
}

void Listener::StopListening(std::string_view type) {
    // The predicate unsubscribes as it selects, which works because std::erase_if applies it
    // exactly once to each element.
    std::erase_if(m_subscriptions, [&](const Subscription& subscription) {
        if (subscription.type == type)
            MsgDispatcher::RemoveEventListener(type, subscription.handler, subscription.place);
        return subscription.type == type;
    });
}

void Listener::StopListening() {
    // The list is emptied first, so the destructor's call after an earlier one finds nothing to
    // take back.
    for (const auto& [type, handler, place] : std::exchange(m_subscriptions, {})) {
        MsgDispatcher::RemoveEventListener(type, handler, place);
    }
}

void Listener::Subscribe(std::string_view type, MsgDispatcher::EventHandler handler) {
    // The bus gets a copy, since the original moves into the record, where a later removal needs
    // it.
    const MsgDispatcher::Place place = MsgDispatcher::AddEventListener(type, handler);
    m_subscriptions.push_back({std::string{type}, std::move(handler), place});
}

}  // namespace ringside::GameFramework
