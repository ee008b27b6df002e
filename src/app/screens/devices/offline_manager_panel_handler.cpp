/*
 * Sets up the shared device list for relays of offline nodes, with association, colour, switching
 * and the keeping of picked rows all off.
 */
#include "app/screens/devices/offline_manager_panel_handler.h"

#include "app/screens/panel_singleton.h"

namespace hovrel {

const std::shared_ptr<OfflineManagerPanelHandler>& OfflineManagerPanelHandler::singleton() {
    return panelSingleton<OfflineManagerPanelHandler>();
}

OfflineManagerPanelHandler::OfflineManagerPanelHandler()
    : DeviceListPanelHandler({true, false, {false, false, false}, false, "panel_title_offline_manager"}) {}

}  // namespace hovrel
