#include "app/screens/home/group_manager_panel_handler.h"

#include "app/screens/screen_routes.h"
#include "framework/misc/process_state.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/helper/state_button_helper.h"
#include "runtime/display/movie_clip.h"

#include <string>
#include <vector>

namespace hovrel {

const std::shared_ptr<GroupManagerPanelHandler>& GroupManagerPanelHandler::singleton() {
    static std::shared_ptr<GroupManagerPanelHandler> instance;
    static const bool registered = [] {
        registerProcessStateReset([] { instance.reset(); });
        return true;
    }();
    (void)registered;
    if (!instance) instance = std::make_shared<GroupManagerPanelHandler>();
    return instance;
}

void GroupManagerPanelHandler::makeScreenButtons() {
    StateButtonHelper::make(clipNamed("btnNotification"), {"", ""}, [](const std::shared_ptr<rt::MovieClip>&, int) {
        ScreenRoutes::open(&ScreenRoutes::notificationLog);
    });
    ButtonHelper::make(clipNamed("btnSetting"), "", [](const std::shared_ptr<rt::MovieClip>&) {
        ScreenRoutes::open(&ScreenRoutes::systemSetting);
    });
}

void GroupManagerPanelHandler::showUnread(int unread) {
    auto button = clipNamed("btnNotification");
    if (unread == 0) {
        StateButtonHelper::state(button, 0);
        return;
    }
    StateButtonHelper::setCaption(button, {"", std::to_string(unread)});
    StateButtonHelper::state(button, 1);
}

}  // namespace hovrel
