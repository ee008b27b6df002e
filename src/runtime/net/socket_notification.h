#pragma once

#include "runtime/loop.h"

#include <functional>

namespace rt {

// Runs one listener of a socket the way the loop runs handlers: an exception
// goes to the loop's error hook instead of into the caller. The listener is
// copied first, so that it may destroy the socket that notifies it.
template <class... Args>
void notifySocketListener(const std::function<void(Args...)>& listener, Args... args) {
    if (!listener) return;
    auto call = [listener, args...] { listener(args...); };
    if (Loop::hasCurrent()) {
        Loop::current().runGuarded(call);
    } else {
        call();
    }
}

}  // namespace rt
