/*
 * Keeps one flat list of type and listener pairs in subscription order, a pair occurring at most
 * once. Running an event copies the matching listeners first and checks each against the live list
 * before calling it, so handlers may subscribe and unsubscribe during delivery.
 */
#include "runtime/display/event_dispatcher.h"

#include "runtime/loop.h"

#include <algorithm>

namespace rt {

void EventDispatcher::addEventListener(EventType type, const EventListener& listener) {
    if (!listener) return;
    const auto found = std::find(_listeners.begin(), _listeners.end(), std::make_pair(type, listener));
    if (found == _listeners.end()) _listeners.emplace_back(type, listener);
}

EventListener EventDispatcher::addEventListener(EventType type, EventHandler handler) {
    auto listener = makeEventListener(std::move(handler));
    addEventListener(type, listener);
    return listener;
}

void EventDispatcher::removeEventListener(EventType type, const EventListener& listener) {
    std::erase(_listeners, std::make_pair(type, listener));
}

bool EventDispatcher::hasEventListener(EventType type) const {
    return std::any_of(_listeners.begin(), _listeners.end(), [type](const auto& entry) { return entry.first == type; });
}

void EventDispatcher::runListeners(Event& event) {
    // Copied shared pointers keep a handler alive while it removes itself, and spare the loop
    // iterators that a changing vector would invalidate.
    std::vector<EventListener> snapshot;
    for (const auto& [type, listener] : _listeners) {
        if (type == event.type()) snapshot.push_back(listener);
    }
    for (const auto& listener : snapshot) {
        const auto entry = std::make_pair(event.type(), listener);
        // An earlier handler may have removed this one; a listener added meanwhile waits for the
        // next event.
        if (std::find(_listeners.begin(), _listeners.end(), entry) == _listeners.end()) continue;
        if (Loop::hasCurrent()) {
            Loop::current().runGuarded([&] { (*listener)(event); });
        } else {
            (*listener)(event);
        }
    }
}

}  // namespace rt
