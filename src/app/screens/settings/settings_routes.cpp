/*
 * Points the systemSetting route at the settings panel, whose singleton is fetched at each opening
 * and not at installation.
 */
#include "app/screens/settings/settings_routes.h"

#include "app/screens/screen_routes.h"
#include "app/screens/settings/system_setting_panel_handler.h"

namespace hovrel {

void installSettingsRoutes() {
    ScreenRoutes::current().systemSetting = [](const PanelParam&) { SystemSettingPanelHandler::singleton()->start(); };
}

}  // namespace hovrel
