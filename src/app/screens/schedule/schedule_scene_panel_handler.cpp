/*
 * Sets the shared editor up with one toggle and one entry and passes what it confirms to the
 * callback of the last start.
 */
#include "app/screens/schedule/schedule_scene_panel_handler.h"

#include "app/screens/panel_singleton.h"

namespace hovrel {

const std::shared_ptr<ScheduleScenePanelHandler>& ScheduleScenePanelHandler::singleton() {
    return panelSingleton<ScheduleScenePanelHandler>();
}

ScheduleScenePanelHandler::ScheduleScenePanelHandler()
    : ScheduleEditorPanelHandler({{"tfTitle", "panel_title_schedule_scene"},
                                  {"tfInfoEnable", "info_schedule_enable"},
                                  {"tfInfoOpen", "info_schedule_scene_open"},
                                  {"tfInfoLoop", "info_schedule_loop"}},
                                 "help_schedule_mobile_scene", {{"enable", "btnEnable", false}},
                                 {{"open", "btnOpenDate", "btnOpenTime", {}}}) {}

// Takes the new callback first, then lets the base class fill the state and start the panel.
PanelHandler& ScheduleScenePanelHandler::start(const PanelParam& param) {
    _cbSuccess = param.callback<Callback>("cbSuccess");
    return ScheduleEditorPanelHandler::start(param);
}

void ScheduleScenePanelHandler::confirmed(const std::vector<std::int32_t>& seconds, int loop) {
    // Index 0 is valid in both lists because the constructor gives one toggle and one entry.
    // Without a callback the values are dropped and the editor still closes.
    if (_cbSuccess) _cbSuccess(toggles()[0].on, seconds[0], loop);
}

}  // namespace hovrel
