#pragma once

#include "app/screens/screen_route.h"
#include "framework/ui/panel_param.h"

#include <functional>

namespace hovrel {

// The screens that the login and home screens open but that live in other
// parts of the application, each reached through one route. A route that no
// screen has taken yet opens nothing: the screen that owns it sets it once
// it exists (at start-up), so the callers never name those screens. Each
// route carries its own name: `Route name{"name"};`.
struct ScreenRoutes {
    using Route = ScreenRoute;

    Route relayRename{"relayRename"};  // first-run naming of the relays
    Route groupDeviceManagerOvane{"groupDeviceManagerOvane"};  // "slaves", "curtains", "scenes", "groupId"
    Route groupDeviceManager{"groupDeviceManager"};  // "slaves"
    Route logMobileGroup{"logMobileGroup"};  // "groupId", "state"
    Route settingMenuMobileGroup{"settingMenuMobileGroup"};  // "mobileGroupId"
    Route mobileGroupCreateStepName{"mobileGroupCreateStepName"};  // "cbNext": std::function<void(const std::string& name)>
    Route closeMobileGroupCreateStepName{"closeMobileGroupCreateStepName"};
    // "cbSuccess": std::function<void(const rt::Json& settings)>, "slaves" (a
    // list of selection entries), "isScene" (bool)
    Route mobileGroupCreateStepDevice{"mobileGroupCreateStepDevice"};
    Route settingMenuMobileScene{"settingMenuMobileScene"};  // "mobileSceneId", "mobileGroupId", "onSceneListUpdate": std::function<void()>
    Route settingMenuRelay{"settingMenuRelay"};  // "relayId"
    Route scheduleRelay{"scheduleRelay"};  // "relayId": reads the relay's schedules, edits and sends them
    Route scheduleScene{"scheduleScene"};  // "mobileSceneId"
    Route irDetectedSetting{"irDetectedSetting"};  // "relayId": the auto turn-on of a relay of an IR switch
    Route notificationLog{"notificationLog"};
    Route systemSetting{"systemSetting"};
    Route trace{"trace"};
    Route monitorSetting{"monitorSetting"};

    // Opened from the area control screens.
    Route logRelay{"logRelay"};  // "relayId"
    Route logCurtain{"logCurtain"};  // "relayId"
    Route logMobileScene{"logMobileScene"};  // "groupId" (the scene id), "state"
    Route remoterAdd{"remoterAdd"};  // "groupId"
    Route systemLog{"systemLog"};  // the operation log

    // The remote-control family's screens.
    Route irWait{"irWait"};  // "onIrPressed": std::function<void(const std::string& irId, int slot)>
    Route irLearn{"irLearn"};  // "ir", "irIdx", "onCompleted": std::function<void()>
    Route closeIrLearn{"closeIrLearn"};
    Route remoterAddFavorite{"remoterAddFavorite"};  // "cbComplete": std::function<bool(const std::string& name, int channel)>
    Route remoterAirConfigure{"remoterAirConfigure"};  // "mode", "temp", "wind", "onConfigure": std::function<void(int, int, int)>
    // The area control screen's `stopAutoChannel`: true ends channel browsing
    // on its remote pads at their next tick. Unset: browsing never stops by it.
    std::function<bool*()> stopAutoChannel;

    // The account screens of the system settings menu (no parameters), and
    // the login screen ("loginName", "loginPassword": texts with which it
    // logs in at once; without them it shows the stored login settings).
    Route notificationAccounts{"notificationAccounts"};
    Route registerUser{"registerUser"};
    Route password{"password"};
    // The device rows of the system settings menu (no parameters); its
    // operation log's row opens systemLog.
    Route deviceManager{"deviceManager"};
    Route nodeSetting{"nodeSetting"};
    Route login{"login"};

    // The application's routes, all empty at first.
    static ScreenRoutes& current();

    // Opens the screen of `route` with `param`; false, with a line naming the
    // route in the log, when it has none.
    static bool open(const Route ScreenRoutes::*route, const PanelParam& param = {});
};

}  // namespace hovrel
