/*
 * Replaces the running login in a fixed order: store the new settings, end the old session, then
 * open the login screen with the new values.
 */
#include "app/screens/accounts/login_switch.h"

#include "app/managers/api.h"
#include "app/managers/platform_android_manager.h"
#include "app/managers/storage_manager.h"
#include "app/screens/screen_routes.h"

#include <optional>

namespace hovrel {

void switchLoginTo(const std::string& loginName, const std::string& password) {
    StorageManager::setAutoLogin(false);
    StorageManager::setLoginName(loginName);
    StorageManager::setLoginPassword(password);
    StorageManager::saveLoginSetting();
    // The sender id of the login that ends now.
    const std::optional<std::string> sender = Api::senderId();
    // The sender id was copied beforehand, so the unsubscription below does not depend on what
    // logout leaves behind.
    Api::logout();
    if (sender) PlatformAndroidManager::unsubscribe(*sender);
    ScreenRoutes::open(&ScreenRoutes::login, {{"loginName", loginName}, {"loginPassword", password}});
}

}  // namespace hovrel
