#pragma once

#include "app/screens/logs/log_panel_handler.h"

#include <memory>
#include <string>

namespace hovrel {

// The status popup of a mobile group: the group's name over the status of
// one member switch that stands for it (StatusTexts::takesOver). Started with
// "groupId" (the MobileGroup's id) and "state" (the on-state the caller
// shows for it: 0 none on, 1 some, 2 all).
class LogMobileGroupPanelHandler : public LogPanelHandler {
public:
    static const std::shared_ptr<LogMobileGroupPanelHandler>& singleton();

    PanelHandler& start(const PanelParam& param = {}) override;

protected:
    void fill(const LatestToken& token) override;

private:
    std::string _groupId;
    int _state = 0;
};

}  // namespace hovrel
