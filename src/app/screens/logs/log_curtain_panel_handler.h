#pragma once

#include "app/screens/logs/log_relay_panel_handler.h"

namespace hovrel {

// The status popup of a curtain: who moved it last and when. Started with
// "relayId" (the curtain's Relay id).
class LogCurtainPanelHandler : public LogRelayPanelHandler {
public:
    static const std::shared_ptr<LogCurtainPanelHandler>& singleton();

protected:
    std::string content(const Relay& curtain) const override;
};

}  // namespace hovrel
