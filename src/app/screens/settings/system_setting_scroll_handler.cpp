/*
 * Turns the menu's row descriptions into row objects and keeps them between showings. showFor()
 * compares the account with the one last built for, rebuilds on a difference, and then refreshes
 * the two rows whose content can change without a rebuild. Each row gets the screen's guard, so
 * that its taps count only while the screen is open.
 */
#include "app/screens/settings/system_setting_scroll_handler.h"

#include "app/dialogs/auto_ir_length_flow.h"
#include "app/managers/language_manager.h"
#include "app/screens/settings/system_setting_auto_login_item_handler.h"
#include "app/screens/settings/system_setting_exit_item_handler.h"
#include "app/screens/settings/system_setting_item_handler.h"
#include "app/screens/settings/system_setting_menu.h"
#include "app/screens/settings/system_setting_timezone_item_handler.h"
#include "framework/ui/scroll/sort_options.h"

namespace hovrel {

SystemSettingScrollHandler::SystemSettingScrollHandler(Guard open) : ScrollHandler(INSTANCE), _open(std::move(open)) {
    // Compared as text, order 10 would come before 2 and put logout in the middle of the menu.
    enableOrder(SortOptions::NUMERIC);
    fixHeight();
}

SystemSettingScrollHandler::~SystemSettingScrollHandler() = default;

void SystemSettingScrollHandler::showFor(const std::string& loginName, int accountType) {
    std::pair<std::string, int> account{loginName, accountType};
    // An empty _builtFor differs from every account, so the first showing builds. The same login
    // name with type -1 and later with its real type also counts as a difference.
    if (_builtFor != account) {
        build(accountType);
        _builtFor = std::move(account);
    }
    // Both pointers are set by build(), which relies on systemSettingMenu() listing an AutoLogin
    // and a Timezone row for every account type. Dropping either row there would leave a null
    // pointer here at the first showing.
    _autoLogin->readStoredChoice();
    _timezone->showGatewayZone();
}

void SystemSettingScrollHandler::build(int accountType) {
    // The old rows go first, or a rebuild would add the new ones beside them.
    clear();
    const auto& language = LanguageManager::singleton();
    for (const auto& row : systemSettingMenu(accountType)) {
        std::shared_ptr<MenuButtonItemHandler> item;
        switch (row.kind) {
            case SystemSettingRow::Kind::Open: {
                auto plain = std::make_shared<SystemSettingItemHandler>(row.order);
                plain->setCaption(language.translate(row.captionKey))
                    .setClickHandler([route = row.route] { ScreenRoutes::open(route); });
                item = plain;
                break;
            }
            case SystemSettingRow::Kind::IrLength: {
                auto plain = std::make_shared<SystemSettingItemHandler>(row.order);
                plain->setCaption(language.translate(row.captionKey)).setClickHandler([] {
                    AutoIrLengthFlow::run(AutoIrLengthFlow::MENU_SECONDS);
                });
                item = plain;
                break;
            }
            case SystemSettingRow::Kind::Timezone:
                // Kept in a member as well, since showFor() refreshes this row later. It sets its
                // own caption, as the description has none.
                item = _timezone = std::make_shared<SystemSettingTimezoneItemHandler>(row.order);
                break;
            case SystemSettingRow::Kind::AutoLogin:
                item = _autoLogin = std::make_shared<SystemSettingAutoLoginItemHandler>(row.order);
                break;
            case SystemSettingRow::Kind::Logout:
                item = std::make_shared<SystemSettingExitItemHandler>(row.order);
                break;
        }
        // Set before attaching, so that the row has its guard by the time it joins the list.
        item->setGuard(_open);
        item->attach(*this);
    }
}

}  // namespace hovrel
