#pragma once

#include "screen_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace hovrel {
class MenuButtonItemHandler;
}

namespace hovrel::testing {

// Tests of the system settings menu and the screens it opens: the routes of
// the login, settings, monitoring and device screens installed as at start-up, and helpers to open and read the settings menu.
class SettingsTest : public ScreenTest {
protected:
    SettingsTest();

    // Opens the settings menu and lets it fade in and lay its rows out.
    void openMenu();
    void closeMenu();
    // The menu's rows in list order.
    std::vector<std::shared_ptr<MenuButtonItemHandler>> menuRows() const;
    std::vector<std::string> menuCaptions() const;
    // The row whose caption is `caption`; throws when there is none.
    std::shared_ptr<MenuButtonItemHandler> menuRow(const std::string& caption) const;
    // Delivers a tap to the row's button, wherever the list has scrolled.
    void tapRow(const std::string& caption);
};

}  // namespace hovrel::testing
