#pragma once

#include "app/screens/logs/log_panel_handler.h"

#include <memory>
#include <string>

namespace hovrel {

class Relay;

// The status popup of a switch relay: who switched it, its state, since when
// and for how long. Started with "relayId" (the Relay's id).
class LogRelayPanelHandler : public LogPanelHandler {
public:
    static const std::shared_ptr<LogRelayPanelHandler>& singleton();

    PanelHandler& start(const PanelParam& param = {}) override;

protected:
    void fill(const LatestToken& token) override;
    virtual std::string content(const Relay& relay) const;

private:
    std::string _relayId;
};

}  // namespace hovrel
