/*
 * Describes the settings menu as plain data, from which the scroll handler builds the row objects.
 * The kind decides which of a row's other fields are used.
 */
#include "app/screens/settings/system_setting_menu.h"

#include "app/objects/account.h"

namespace hovrel {

std::vector<SystemSettingRow> systemSettingMenu(int accountType) {
    using Kind = SystemSettingRow::Kind;
    // Only Open rows carry a route; the others keep the null default. The Timezone row has no
    // caption key either, so its caption must not be looked up through this table.
    std::vector<SystemSettingRow> rows = {
        {0, Kind::Open, "button_caption_setting_device", &ScreenRoutes::deviceManager},
        {1, Kind::Open, "button_caption_setting_relay", &ScreenRoutes::nodeSetting},
        {2, Kind::Timezone, nullptr},
        {3, Kind::AutoLogin, "button_caption_setting_auto_login"},
        {4, Kind::Open, "button_caption_setting_notify", &ScreenRoutes::notificationAccounts},
        {5, Kind::Open, "button_caption_setting_system_log", &ScreenRoutes::systemLog},
        {6, Kind::Open, "button_caption_setting_password", &ScreenRoutes::password},
        {7, Kind::Open, "button_caption_setting_register", &ScreenRoutes::registerUser},
    };
    // This type gets 12 rows, any other type 9, with orders 0 to 7 and 10.
    if (accountType == Account::ACCOUNT_TYPE_OVANE) {
        rows.push_back({8, Kind::Open, "button_caption_trace", &ScreenRoutes::trace});
        rows.push_back({9, Kind::Open, "button_caption_monitor", &ScreenRoutes::monitorSetting});
        // Shares order 9 with the row before it, so the order value alone does not separate the
        // two.
        rows.push_back({9, Kind::IrLength, "button_caption_auto_ir_length"});
    }
    rows.push_back({10, Kind::Logout, "button_caption_setting_exit"});
    return rows;
}

}  // namespace hovrel
