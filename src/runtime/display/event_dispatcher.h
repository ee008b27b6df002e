#pragma once

#include "runtime/display/event.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rt {

using EventHandler = std::function<void(Event&)>;

// A listener of display events. Its identity is the shared object: adding the
// same listener twice for a type keeps one subscription, and removing finds it
// by identity. Listeners that may outlive what they capture capture weak
// references.
using EventListener = std::shared_ptr<const EventHandler>;

inline EventListener makeEventListener(EventHandler handler) {
    return std::make_shared<const EventHandler>(std::move(handler));
}

// The listeners of one node, per event type, in subscription order.
class EventDispatcher {
public:
    virtual ~EventDispatcher() = default;

    void addEventListener(EventType type, const EventListener& listener);
    // Makes a listener of `handler`, adds it and returns it (keep it to remove it).
    EventListener addEventListener(EventType type, EventHandler handler);
    void removeEventListener(EventType type, const EventListener& listener);
    bool hasEventListener(EventType type) const;

    // Runs this node's listeners of the event's type: those subscribed when the
    // call starts and still subscribed when their turn comes. An exception
    // escaping one goes to the loop's error hook; the others still run.
    void runListeners(Event& event);

private:
    std::vector<std::pair<EventType, EventListener>> _listeners;
};

}  // namespace rt
