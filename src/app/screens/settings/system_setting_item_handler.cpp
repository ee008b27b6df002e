#include "app/screens/settings/system_setting_item_handler.h"

#include "framework/ui/components/button_handler.h"

namespace hovrel {

SystemSettingItemHandler::SystemSettingItemHandler(std::int64_t order) : MenuButtonItemHandler(order, CLASS_NAME) {}

SystemSettingItemHandler& SystemSettingItemHandler::setCaption(const std::string& text) {
    button().setCaption(text);
    return *this;
}

SystemSettingItemHandler& SystemSettingItemHandler::setClickHandler(Action action) {
    _action = std::move(action);
    return *this;
}

void SystemSettingItemHandler::tapped(int) {
    // A copy: the action may rebuild the menu and with it this row.
    const Action action = _action;
    if (action) action();
}

}  // namespace hovrel
