/*
 * Fills the shared route table with lambdas that fetch a screen's singleton only when called, so
 * installing the routes opens no screen.
 */
#include "app/screens/area/area_routes.h"

#include "app/screens/area/group_device_manager_ovane_panel_handler.h"
#include "app/screens/area/group_device_manager_panel_handler.h"
#include "app/screens/screen_routes.h"

namespace hovrel {

void installAreaRoutes() {
    auto& routes = ScreenRoutes::current();
    routes.groupDeviceManagerOvane = [](const PanelParam& param) {
        GroupDeviceManagerOvanePanelHandler::singleton()->start(param);
    };
    routes.groupDeviceManager = [](const PanelParam& param) { GroupDeviceManagerPanelHandler::singleton()->start(param); };
    // Hands out the flag's address, so whoever holds it sees later changes.
    routes.stopAutoChannel = [] { return &GroupDeviceManagerOvanePanelHandler::singleton()->stopAutoChannel; };
}

}  // namespace hovrel
