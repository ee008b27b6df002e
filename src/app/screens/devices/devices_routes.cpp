/*
 * Points the device manager's route at its panel singleton, fetched when the route runs; the panel
 * parameters are ignored.
 */
#include "app/screens/devices/devices_routes.h"

#include "app/screens/devices/device_manager_panel_handler.h"
#include "app/screens/screen_routes.h"

namespace hovrel {

void installDevicesRoutes() {
    ScreenRoutes::current().deviceManager = [](const PanelParam&) { DeviceManagerPanelHandler::singleton()->start(); };
}

}  // namespace hovrel
