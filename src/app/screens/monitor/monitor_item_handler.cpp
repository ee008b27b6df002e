/*
 * Ties a row's update subscription to its active time and turns taps into requests. Subclasses
 * supply the state, the records to follow and the request.
 */
#include "app/screens/monitor/monitor_item_handler.h"

#include "framework/ao/accessor_object.h"
#include "framework/ui/components/button_handler.h"

namespace hovrel {

MonitorItemHandler::MonitorItemHandler() : ButtonItemHandler(0, CLASS_NAME, BUTTON, 2) {}

MonitorItemHandler::~MonitorItemHandler() { listen(false); }

void MonitorItemHandler::onActive() {
    ButtonItemHandler::onActive();
    listen(true);
    showState();
}

void MonitorItemHandler::onDeactive() {
    listen(false);
    ButtonItemHandler::onDeactive();
}

// `state` is the one shown before the tap: DISARMED (0) shows ARMED (1) and sends true, ARMED
// sends false.
void MonitorItemHandler::tapped(int state) {
    if (!ready()) return;
    const bool enable = state == DISARMED;
    button().setState(enable ? ARMED : DISARMED);
    send(enable);
}

void MonitorItemHandler::listen(bool on) {
    if (!on) {
        if (_onUpdate) Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
        _onUpdate.reset();
        return;
    }
    // Repeated activation keeps the one subscription, so uninstalling needs just this callback.
    if (_onUpdate) return;
    // The weak pointer keeps the subscription from holding the row alive.
    const std::weak_ptr<ComponentHandler> weak = weak_from_this();
    _onUpdate = makeMessageCallback([weak](const GameMessage& message) {
        auto self = std::static_pointer_cast<MonitorItemHandler>(weak.lock());
        const auto* record = message.ctxAs<AccessorObjectPtr>();
        if (self && record && *record && self->isActived() && self->follows(**record)) self->showState();
    });
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
}

}  // namespace hovrel
