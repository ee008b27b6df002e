#pragma once

#include "runtime/display/event_dispatcher.h"

namespace hovrel {

// A listener that unsubscribes itself before it runs, so each subscription
// runs it once. Subscribing it again while it waits keeps one subscription.
rt::EventListener makeOnceListener(rt::EventType type, rt::EventHandler handler);

}  // namespace hovrel
