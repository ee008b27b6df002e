/*
 * Sets up and reads the system settings menu for tests. The constructor fills the routes that the
 * menu's rows lead to, and the helpers then work on the singleton menu panel. Rows are found by
 * the caption drawn on their button, so the menu must be open and laid out before a row can be
 * looked up or tapped.
 */
#include "settings_fixture.h"

#include "app/screens/devices/devices_routes.h"
#include "app/screens/login/login_routes.h"
#include "app/screens/monitor/monitor_routes.h"
#include "app/screens/settings/menu_button_item_handler.h"
#include "app/screens/settings/system_setting_panel_handler.h"
#include "app/screens/settings/settings_routes.h"
#include "app/screens/settings/system_setting_scroll_handler.h"
#include "framework/ui/components/button_handler.h"

#include <stdexcept>

namespace hovrel::testing {

SettingsTest::SettingsTest() {
    installLoginRoutes();
    installSettingsRoutes();
    installMonitorRoutes();
    installDevicesRoutes();
}

void SettingsTest::openMenu() {
    SystemSettingPanelHandler::singleton()->start();
    finishFadeIn();
    // The rows get their surfaces only once the loop has run on after the fade-in; without this,
    // captions could read "<unplaced>".
    advance(50);
}

void SettingsTest::closeMenu() {
    SystemSettingPanelHandler::singleton()->close();
    finishFadeOut();
}

std::vector<std::shared_ptr<MenuButtonItemHandler>> SettingsTest::menuRows() const {
    std::vector<std::shared_ptr<MenuButtonItemHandler>> rows;
    for (const auto& item : SystemSettingPanelHandler::singleton()->list()->items())
        rows.push_back(std::dynamic_pointer_cast<MenuButtonItemHandler>(item));
    return rows;
}

std::vector<std::string> SettingsTest::menuCaptions() const {
    std::vector<std::string> captions;
    for (const auto& row : menuRows()) {
        auto button = row->getInstanceSurface(MenuButtonItemHandler::BUTTON);
        // A row without a surface still adds an entry, which keeps captions and rows at the same
        // index. menuRow relies on this when it pairs the two lists.
        captions.push_back(button ? captionOf(*std::dynamic_pointer_cast<rt::DisplayObjectContainer>(button)) : "<unplaced>");
    }
    return captions;
}

std::shared_ptr<MenuButtonItemHandler> SettingsTest::menuRow(const std::string& caption) const {
    const auto rows = menuRows();
    const auto captions = menuCaptions();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (captions[i] == caption) return rows[i];
    throw std::logic_error("SettingsTest: the menu has no row " + caption);
}

void SettingsTest::tapRow(const std::string& caption) {
    // Clicks the handler directly and not at a point on the stage, so a row outside the visible
    // part of the list can be tapped too.
    menuRow(caption)->button().click();
    advance(0);
}

}  // namespace hovrel::testing
