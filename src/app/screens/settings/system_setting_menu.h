#pragma once

#include "app/screens/screen_routes.h"

#include <vector>

namespace hovrel {

// One row of the system settings menu: where it stands, what kind of row it
// is, its caption and, for a row that opens a screen, the route to it.
struct SystemSettingRow {
    enum class Kind {
        Open,          // opens the screen of `route`
        Timezone,      // the gateway's zone; opens the zone selector
        AutoLogin,     // switches automatic login in place
        IrLength,      // runs the IR detect-length calibration
        Logout,        // logs out in place
    };

    int order;
    Kind kind;
    const char* captionKey;
    ScreenRoutes::Route ScreenRoutes::*route = nullptr;
};

// The menu's rows for an account of `accountType`, in the order they are
// added: the eight common rows, the three rows of ACCOUNT_TYPE_OVANE for that
// type only, and logout.
std::vector<SystemSettingRow> systemSettingMenu(int accountType);

}  // namespace hovrel
