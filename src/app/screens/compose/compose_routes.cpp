/*
 * Fills three entries of the current ScreenRoutes with forwarders to the composition panels, so
 * callers can open or close those panels through the routes alone. Each singleton is fetched when
 * its route runs, not at installation.
 */
#include "app/screens/compose/compose_routes.h"

#include "app/screens/compose/mobile_group_create_step_name_panel_handler.h"
#include "app/screens/compose/mobile_group_device_setting_panel_handler.h"
#include "app/screens/screen_routes.h"

namespace hovrel {

void installComposeRoutes() {
    ScreenRoutes& routes = ScreenRoutes::current();
    routes.mobileGroupCreateStepName = [](const PanelParam& param) {
        MobileGroupCreateStepNamePanelHandler::singleton()->start(param);
    };
    routes.closeMobileGroupCreateStepName = [](const PanelParam&) { MobileGroupCreateStepNamePanelHandler::singleton()->close(); };
    routes.mobileGroupCreateStepDevice = [](const PanelParam& param) {
        MobileGroupDeviceSettingPanelHandler::singleton()->start(param);
    };
}

}  // namespace hovrel
