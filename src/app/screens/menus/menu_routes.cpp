/*
 * Fills three slots of the shared ScreenRoutes, so that code holding only the route table can open
 * these menus. Each route looks up its menu singleton when it is run, not when it is installed.
 */
#include "app/screens/menus/menu_routes.h"

#include "app/screens/menus/setting_menu_mobile_group_panel_handler.h"
#include "app/screens/menus/setting_menu_mobile_scene_panel_handler.h"
#include "app/screens/menus/setting_menu_relay_panel_handler.h"
#include "app/screens/screen_routes.h"

namespace hovrel {

void installMenuRoutes() {
    ScreenRoutes& routes = ScreenRoutes::current();
    routes.settingMenuMobileGroup = [](const PanelParam& param) { SettingMenuMobileGroupPanelHandler::singleton()->start(param); };
    routes.settingMenuMobileScene = [](const PanelParam& param) { SettingMenuMobileScenePanelHandler::singleton()->start(param); };
    routes.settingMenuRelay = [](const PanelParam& param) { SettingMenuRelayPanelHandler::singleton()->start(param); };
}

}  // namespace hovrel
