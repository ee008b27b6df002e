/*
 * Puts three functions into ScreenRoutes, each of which takes an id from the panel parameters when
 * called and opens the matching flow with it.
 */
#include "app/screens/schedule/schedule_routes.h"

#include "app/screens/schedule/ir_detected_setting_flow.h"
#include "app/screens/schedule/schedule_flows.h"
#include "app/screens/screen_routes.h"

namespace hovrel {

void installScheduleRoutes() {
    // The routes go into the object that is current at this call.
    ScreenRoutes& routes = ScreenRoutes::current();
    routes.scheduleRelay = [](const PanelParam& param) { openRelaySchedule(param.text("relayId").value_or("")); };
    routes.scheduleScene = [](const PanelParam& param) { openSceneSchedule(param.text("mobileSceneId").value_or("")); };
    routes.irDetectedSetting = [](const PanelParam& param) { openIrDetectedSetting(param.text("relayId").value_or("")); };
}

}  // namespace hovrel
