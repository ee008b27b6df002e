/*
 * Fills three entries of the shared route table with functions that ignore their parameter and
 * start a panel.
 */
#include "app/screens/accounts/accounts_routes.h"

#include "app/screens/accounts/notification_accounts_panel_handler.h"
#include "app/screens/accounts/password_panel_handler.h"
#include "app/screens/accounts/register_user_panel_handler.h"
#include "app/screens/screen_routes.h"

namespace hovrel {

void installAccountsRoutes() {
    auto& routes = ScreenRoutes::current();
    // The singleton is asked for inside the lambda, so installing the routes does not itself fetch
    // a panel.
    routes.notificationAccounts = [](const PanelParam&) { NotificationAccountsPanelHandler::singleton()->start(); };
    routes.registerUser = [](const PanelParam&) { RegisterUserPanelHandler::singleton()->start(); };
    routes.password = [](const PanelParam&) { PasswordPanelHandler::singleton()->start(); };
}

}  // namespace hovrel
