/*
 * Binds the node setting route to its panel, which is fetched at each call, not at installation.
 */
#include "app/screens/keys/keys_routes.h"

#include "app/screens/keys/node_setting_panel_handler.h"
#include "app/screens/screen_routes.h"

namespace hovrel {

void installKeysRoutes() {
    ScreenRoutes::current().nodeSetting = [](const PanelParam& param) { NodeSettingPanelHandler::singleton()->start(param); };
}

}  // namespace hovrel
