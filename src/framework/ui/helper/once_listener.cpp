#include "framework/ui/helper/once_listener.h"

#include "runtime/display/display_object.h"

#include <memory>

namespace hovrel {

rt::EventListener makeOnceListener(rt::EventType type, rt::EventHandler handler) {
    // The listener reaches itself through this box, weakly, so it holds no cycle.
    auto self = std::make_shared<std::weak_ptr<const rt::EventHandler>>();
    auto listener = rt::makeEventListener([type, handler = std::move(handler), self](rt::Event& event) {
        if (auto me = self->lock(); me && event.currentTarget()) event.currentTarget()->removeEventListener(type, me);
        handler(event);
    });
    *self = listener;
    return listener;
}

}  // namespace hovrel
