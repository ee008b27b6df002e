/*
 * Gives the shared editor the labels, toggles and entries of a relay and passes the confirmed
 * values to the callback of the last start. The lists in the constructor and the indices in
 * confirmed belong together: toggles are overall, on and off, entries are on and off. Reordering
 * one side without the other would swap values silently.
 */
#include "app/screens/schedule/schedule_relay_panel_handler.h"

#include "app/screens/panel_singleton.h"

namespace hovrel {

const std::shared_ptr<ScheduleRelayPanelHandler>& ScheduleRelayPanelHandler::singleton() {
    return panelSingleton<ScheduleRelayPanelHandler>();
}

ScheduleRelayPanelHandler::ScheduleRelayPanelHandler()
    : ScheduleEditorPanelHandler({{"tfTitle", "panel_title_schedule_relay"},
                                  {"tfInfoEnable", "info_schedule_enable"},
                                  {"tfInfoOpen", "info_schedule_open"},
                                  {"tfInfoClose", "info_schedule_close"},
                                  {"tfInfoLoop", "info_schedule_loop"}},
                                 "help_schedule_relay",
                                 {{"enable", "btnEnable", false}, {"enableOpen", "btnOpenEnable", false}, {"enableClose", "btnCloseEnable", false}},
                                 {{"open", "btnOpenDate", "btnOpenTime", {}}, {"close", "btnCloseDate", "btnCloseTime", {}}}) {}

PanelHandler& ScheduleRelayPanelHandler::start(const PanelParam& param) {
    // Stored before the base class starts the panel, so a confirmation reaches the caller of this
    // start.
    _cbSuccess = param.callback<Callback>("cbSuccess");
    return ScheduleEditorPanelHandler::start(param);
}

void ScheduleRelayPanelHandler::confirmed(const std::vector<std::int32_t>& seconds, int loop) {
    if (_cbSuccess) _cbSuccess(toggles()[0].on, toggles()[1].on, toggles()[2].on, seconds[0], seconds[1], loop);
}

}  // namespace hovrel
