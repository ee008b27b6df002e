/*
 * Logs the user out in a fixed order: stored choice, session, push messages, login screen.
 */
#include "app/screens/settings/system_setting_exit_item_handler.h"

#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/managers/platform_android_manager.h"
#include "app/managers/storage_manager.h"
#include "app/screens/screen_routes.h"
#include "framework/ui/components/button_handler.h"

#include <optional>
#include <string>

namespace hovrel {

SystemSettingExitItemHandler::SystemSettingExitItemHandler(std::int64_t order) : MenuButtonItemHandler(order, CLASS_NAME) {
    button().setCaption(LanguageManager::singleton().translate("button_caption_setting_exit"));
}

void SystemSettingExitItemHandler::tapped(int) { logOut(); }

void SystemSettingExitItemHandler::logOut() {
    // Goes before the login screen opens, which shows the stored settings when it gets no
    // parameters.
    StorageManager::setAutoLogin(false);
    StorageManager::saveLoginSetting();
    // The sender id of the login that ends now.
    const std::optional<std::string> sender = Api::senderId();
    Api::logout();
    if (sender) PlatformAndroidManager::unsubscribe(*sender);
    ScreenRoutes::open(&ScreenRoutes::login);
}

}  // namespace hovrel
