/*
 * Connects the log and status routes to their screens. Each route forwards its parameters to the
 * start of a shared instance, so callers need not include the screen classes.
 */
#include "app/screens/logs/logs_routes.h"

#include "app/screens/logs/log_curtain_panel_handler.h"
#include "app/screens/logs/log_mobile_group_panel_handler.h"
#include "app/screens/logs/log_mobile_scene_panel_handler.h"
#include "app/screens/logs/log_relay_panel_handler.h"
#include "app/screens/logs/notification_log_panel_handler.h"
#include "app/screens/logs/system_log_panel_handler.h"
#include "app/screens/screen_routes.h"

namespace hovrel {

namespace {

// A route that starts the screen of `Screen` with the caller's parameters.
template <class Screen>
ScreenRoute::Opener startOf() {
    // The singleton is looked up when the route is called, not when it is installed, so installing
    // the routes creates no screen. The lambda captures nothing and can be called repeatedly.
    return [](const PanelParam& param) { Screen::singleton()->start(param); };
}

}  // namespace

void installLogsRoutes() {
    auto& routes = ScreenRoutes::current();
    routes.logMobileGroup = startOf<LogMobileGroupPanelHandler>();
    routes.logRelay = startOf<LogRelayPanelHandler>();
    routes.logCurtain = startOf<LogCurtainPanelHandler>();
    routes.logMobileScene = startOf<LogMobileScenePanelHandler>();
    routes.notificationLog = startOf<NotificationLogPanelHandler>();
    routes.systemLog = startOf<SystemLogPanelHandler>();
}

}  // namespace hovrel
