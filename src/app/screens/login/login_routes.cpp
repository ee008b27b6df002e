/*
 * Binds the login route to a call that starts the shared login screen with the caller's
 * parameters.
 */
#include "app/screens/login/login_routes.h"

#include "app/screens/login/login_panel_handler.h"
#include "app/screens/screen_routes.h"

namespace hovrel {

void installLoginRoutes() {
    ScreenRoutes::current().login = [](const PanelParam& param) { LoginPanelHandler::singleton()->start(param); };
}

}  // namespace hovrel
