#pragma once

#include "app/screens/schedule/schedule_editor_panel_handler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace hovrel {

// The schedule editor of a mobile scene: its enable, its one entry (when the
// scene runs) and the loop.
//
// Keys of the start parameters: "enable" (bool), "open" (the entry's fields),
// "loop", and "cbSuccess" (ScheduleScenePanelHandler::Callback).
class ScheduleScenePanelHandler : public ScheduleEditorPanelHandler {
public:
    using Callback = std::function<void(bool enable, std::int32_t seconds, int loop)>;

    static const std::shared_ptr<ScheduleScenePanelHandler>& singleton();

    ScheduleScenePanelHandler();

    std::string panelId() const override { return "PanelScheduleScene"; }
    PanelHandler& start(const PanelParam& param = {}) override;

protected:
    void confirmed(const std::vector<std::int32_t>& seconds, int loop) override;

private:
    Callback _cbSuccess;
};

}  // namespace hovrel
