#pragma once

#include "app/screens/schedule/schedule_editor_panel_handler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace hovrel {

// The schedule editor of a relay: the overall enable, an on entry and an off
// entry each with its own enable, and the loop shared by both.
//
// Keys of the start parameters: "enable", "enableOpen", "enableClose"
// (bool), "open" and "close" (the entries' fields), "loop", and "cbSuccess"
// (ScheduleRelayPanelHandler::Callback).
class ScheduleRelayPanelHandler : public ScheduleEditorPanelHandler {
public:
    using Callback = std::function<void(bool enable, bool enableOpen, bool enableClose, std::int32_t openSeconds,
                                        std::int32_t closeSeconds, int loop)>;

    static const std::shared_ptr<ScheduleRelayPanelHandler>& singleton();

    ScheduleRelayPanelHandler();

    std::string panelId() const override { return "PanelScheduleRelay"; }
    PanelHandler& start(const PanelParam& param = {}) override;

protected:
    void confirmed(const std::vector<std::int32_t>& seconds, int loop) override;

private:
    Callback _cbSuccess;
};

}  // namespace hovrel
