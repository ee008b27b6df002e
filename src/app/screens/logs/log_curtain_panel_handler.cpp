/*
 * Reuses the relay popup's start, loading and title, and replaces just the content text, so a
 * curtain gets its own wording.
 */
#include "app/screens/logs/log_curtain_panel_handler.h"

#include "app/objects/relay.h"
#include "app/screens/logs/status_texts.h"
#include "app/screens/panel_singleton.h"

namespace hovrel {

const std::shared_ptr<LogCurtainPanelHandler>& LogCurtainPanelHandler::singleton() {
    return panelSingleton<LogCurtainPanelHandler>();
}

std::string LogCurtainPanelHandler::content(const Relay& curtain) const { return StatusTexts::curtainContent(curtain); }

}  // namespace hovrel
