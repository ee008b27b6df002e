/*
 * Shows the stored automatic-login choice as the button's state and flips both on a tap. The state
 * is read again whenever the row becomes active, since other code, such as the logout row, changes
 * the stored choice too.
 */
#include "app/screens/settings/system_setting_auto_login_item_handler.h"

#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "framework/ui/components/button_handler.h"

namespace hovrel {

namespace {

constexpr int OFF = 0;
constexpr int ON = 1;

}  // namespace

SystemSettingAutoLoginItemHandler::SystemSettingAutoLoginItemHandler(std::int64_t order)
    : MenuButtonItemHandler(order, CLASS_NAME, 2) {
    button().setCaption(LanguageManager::singleton().translate("button_caption_setting_auto_login"));
}

void SystemSettingAutoLoginItemHandler::readStoredChoice() { button().setState(StorageManager::autoLogin() ? ON : OFF); }

void SystemSettingAutoLoginItemHandler::onActive() {
    MenuButtonItemHandler::onActive();
    readStoredChoice();
}

// `state` is the one before the tap, so OFF means switching on.
void SystemSettingAutoLoginItemHandler::tapped(int state) {
    if (state == OFF) {
        StorageManager::setAutoLogin(true);
        StorageManager::setRememberPassword(true);
    } else {
        StorageManager::setAutoLogin(false);
    }
    // Saved after the setters, so that one save covers both choices.
    StorageManager::saveLoginSetting();
    button().setState(state == OFF ? ON : OFF);
}

}  // namespace hovrel
