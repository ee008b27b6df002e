/*
 * Fills the `monitorSetting` route with a lambda that ignores its parameter and starts the shared
 * panel.
 */
#include "app/screens/monitor/monitor_routes.h"

#include "app/screens/monitor/monitor_setting_panel_handler.h"
#include "app/screens/screen_routes.h"

namespace hovrel {

void installMonitorRoutes() {
    ScreenRoutes::current().monitorSetting = [](const PanelParam&) { MonitorSettingPanelHandler::singleton()->start(); };
}

}  // namespace hovrel
