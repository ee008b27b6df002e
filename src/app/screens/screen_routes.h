#pragma once

#include "framework/ui/panel_param.h"

#include <functional>
#include <string>

namespace hovrel {

// The screens that the login and home screens open but that live in other
// parts of the application, each reached through one route. A route that no
// screen has taken yet opens nothing: the screen that owns it sets it once
// it exists (at start-up), so the callers never name those screens.
struct ScreenRoutes {
    using Route = std::function<void(const PanelParam& param)>;

    Route relayRename;              // first-run naming of the relays
    Route groupDeviceManagerOvane;  // "slaves", "curtains", "scenes", "groupId"
    Route groupDeviceManager;       // "slaves"
    Route logMobileGroup;           // "groupId", "state"
    Route settingMenuMobileGroup;   // "mobileGroupId"
    Route mobileGroupCreateStepName;  // "cbNext": std::function<void(const std::string& name)>
    Route closeMobileGroupCreateStepName;
    Route mobileGroupCreateStepDevice;  // "cbSuccess": std::function<void(const rt::Json& settings)>,
                                        // "slaves" (a list of selection entries), "isScene" (bool)
    // The composition's New Scene: name step, selection in scene mode, then
    // "mobile_scene_configure"; "groupId" (the scene's mobile group).
    Route mobileSceneCreation;
    Route settingMenuMobileScene;  // "mobileSceneId", "mobileGroupId", "onSceneListUpdate": std::function<void()>
    Route settingMenuRelay;        // "relayId"
    Route scheduleRelay;           // "relayId": reads the relay's schedules, edits and sends them
    Route scheduleScene;           // "mobileSceneId"
    Route irDetectedSetting;       // "relayId": the auto turn-on of a relay of an IR switch
    Route notificationLog;
    Route systemSetting;
    Route trace;
    Route monitorSetting;

    // Opened from the area control screens.
    Route logRelay;                // "relayId"
    Route logCurtain;              // "relayId"
    Route logMobileScene;          // "groupId" (the scene id), "state"
    Route remoterAdd;              // "groupId"

    // The application's routes, all empty at first.
    static ScreenRoutes& current();

    // Opens the screen of `route` with `param`; false when it has none.
    static bool open(const Route ScreenRoutes::*route, const PanelParam& param = {});
};

}  // namespace hovrel
