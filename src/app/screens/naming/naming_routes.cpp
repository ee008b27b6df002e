/*
 * Fills the `relayRename` route with a lambda that passes its parameter on to the shared panel.
 */
#include "app/screens/naming/naming_routes.h"

#include "app/screens/naming/relay_rename_panel_handler.h"
#include "app/screens/screen_routes.h"

namespace hovrel {

void installNamingRoutes() {
    ScreenRoutes::current().relayRename = [](const PanelParam& param) { RelayRenamePanelHandler::singleton()->start(param); };
}

}  // namespace hovrel
