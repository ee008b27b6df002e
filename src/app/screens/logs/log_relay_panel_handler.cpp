/*
 * Loads one relay and shows its name with a status text. The text comes from the virtual content,
 * so a subclass can change the wording and keep the loading.
 */
#include "app/screens/logs/log_relay_panel_handler.h"

#include "app/managers/helper_manager.h"
#include "app/objects/relay.h"
#include "app/screens/logs/status_texts.h"
#include "app/screens/panel_singleton.h"
#include "framework/ao/accessor_factory.h"

namespace hovrel {

const std::shared_ptr<LogRelayPanelHandler>& LogRelayPanelHandler::singleton() {
    return panelSingleton<LogRelayPanelHandler>();
}

PanelHandler& LogRelayPanelHandler::start(const PanelParam& param) {
    // Set before the base start, because the activation that follows reads it in fill.
    _relayId = param.text("relayId").value_or("");
    return LogPanelHandler::start(param);
}

void LogRelayPanelHandler::fill(const LatestToken& token) {
    auto weak = weakAs<LogRelayPanelHandler>();
    AccessorFactory::singleton().loadAs<Relay>(_relayId, LatestTask::make(token, [weak](const std::shared_ptr<Relay>& relay) {
        auto self = weak.lock();
        if (!self || !relay) return;
        self->showTitle(StatusTexts::title(relay->name()));
        self->showContent(self->content(*relay));
    }));
}

std::string LogRelayPanelHandler::content(const Relay& relay) const {
    // The server's time is passed in, so the duration does not depend on the device's clock.
    return StatusTexts::switchContent(relay, HelperManager::serverTime());
}

}  // namespace hovrel
