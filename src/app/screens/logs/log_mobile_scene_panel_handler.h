#pragma once

#include "app/screens/logs/log_panel_handler.h"

#include <memory>
#include <string>

namespace hovrel {

// The status popup of a mobile scene: who ran it last and when. Started with
// "groupId" set to the MobileScene's id; the "state" its caller passes is not
// used.
class LogMobileScenePanelHandler : public LogPanelHandler {
public:
    static const std::shared_ptr<LogMobileScenePanelHandler>& singleton();

    PanelHandler& start(const PanelParam& param = {}) override;

protected:
    void fill(const LatestToken& token) override;

private:
    std::string _groupId;
};

}  // namespace hovrel
