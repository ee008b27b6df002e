/*
 * Covers the settings menu: which rows an account type gets, what a tap opens or stores, and the
 * state in which logout leaves the program. Tests log in, open the menu and find rows by their
 * captions; where only the opening matters, callbacks take the place of the screens behind the
 * routes. The menu panel is a singleton, so one test logs out and in again to see its rows change
 * with the account. Stored choices are proved by restarting the storage and loading anew.
 */
#include "settings_fixture.h"

#include "app/managers/storage_manager.h"
#include "app/notification/notification_extension.h"
#include "app/screens/screen_routes.h"
#include "app/screens/settings/menu_button_item_handler.h"
#include "app/screens/settings/system_setting_panel_handler.h"
#include "framework/ui/components/button_handler.h"
#include "app/screens/login/login_panel_handler.h"
#include "support/recording_extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

// The rows the three tested account types share, in their order. The third is the time-zone row:
// its caption is the gateway's current zone and not a fixed title, so it changes with the setting.
const std::vector<std::string> COMMON_TOP = {"Device Setting",  "Switch Setting", "中国时间-北京",
                                             "Login Automatically", "Message Setting", "Operation Log",
                                             "Change Password", "Alias Setting"};

// Type 1 has three more rows between the common ones and LOGOUT: 8 + 3 + 1 = 12, against 9 for the
// others.
std::vector<std::string> menuOf(int accountType) {
    std::vector<std::string> rows = COMMON_TOP;
    if (accountType == 1) rows.insert(rows.end(), {"Family Status", "IR Detect", "Reset IR Detect length"});
    rows.push_back("LOGOUT");
    return rows;
}

class SystemSettingPanelTest : public SettingsTest {
protected:
    void logOutThroughTheMenu() {
        tapRow("LOGOUT");
        // This fade belongs to the login screen, which logout starts above the menu; the menu
        // itself stays open below it.
        finishFadeIn();
    }
    // A second login, as the login screen that logout started does it.
    void logInAgainAs(const std::string& name, int type) {
        typeLogin(name, "secret");
        tapOnLogin("btnLogin");
        // Logout closed the former link, so the login goes out on a new one. Its seq is read from
        // the request because the answer has to name the same number.
        const ApiRequest login = connectAndTakeLogin();
        answerLogin(login.message["seq"].get<int>(), accountRecord(name, type), gatewayRecord(Json::array()));
        advance(0);
        finishFadeOut();
    }
};

TEST_F(SystemSettingPanelTest, EachAccountTypeSeesItsRowsInOrder) {
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        logInAs("user" + std::to_string(type), type, Json::array());
        openMenu();
        EXPECT_EQ(menuCaptions(), menuOf(type));
        closeMenu();
    }
}

TEST_F(SystemSettingPanelTest, ANewLoginOfAnotherAccountTypeGetsItsOwnRows) {
    logInAs("ovane", 1, Json::array());
    openMenu();
    ASSERT_EQ(menuCaptions(), menuOf(1));
    logOutThroughTheMenu();
    // From type 1 to type 0 the three extra rows must go, and with the next login they must
    // return, so the menu is seen both shrinking and growing.
    logInAgainAs("owner", 0);
    openMenu();
    EXPECT_EQ(menuCaptions(), menuOf(0));
    logOutThroughTheMenu();
    logInAgainAs("ovane", 1);
    openMenu();
    EXPECT_EQ(menuCaptions(), menuOf(1));
}

TEST_F(SystemSettingPanelTest, EveryOpeningRowOpensItsRouteAndAnUnsetRouteOpensNothing) {
    std::vector<std::string> opened;
    auto& routes = ScreenRoutes::current();
    // Pointers to members let the loop swap the route behind each caption. The login below is of
    // type 1 because the last two rows are missing for the other types.
    const std::vector<std::pair<std::string, ScreenRoutes::Route ScreenRoutes::*>> rows = {
        {"Device Setting", &ScreenRoutes::deviceManager},     {"Switch Setting", &ScreenRoutes::nodeSetting},
        {"Message Setting", &ScreenRoutes::notificationAccounts}, {"Operation Log", &ScreenRoutes::systemLog},
        {"Change Password", &ScreenRoutes::password},          {"Alias Setting", &ScreenRoutes::registerUser},
        {"Family Status", &ScreenRoutes::trace},               {"IR Detect", &ScreenRoutes::monitorSetting},
    };
    logInAs("ovane", 1, Json::array());
    openMenu();
    for (const auto& [caption, route] : rows) {
        routes.*route = nullptr;
        // This tap must pass without effect, so each row adds one entry to the list, not two.
        tapRow(caption);  // nothing to open
        // The capture with an initializer is needed because a C++17 lambda cannot capture a
        // structured binding by name. It also gives the callback its own copy of the caption.
        routes.*route = [&opened, caption = caption](const PanelParam&) { opened.push_back(caption); };
        tapRow(caption);
    }
    std::vector<std::string> expected;
    for (const auto& row : rows) expected.push_back(row.first);
    EXPECT_EQ(opened, expected);
}

TEST_F(SystemSettingPanelTest, ATapAfterTheMenuBeganToCloseOpensNothing) {
    int opened = 0;
    ScreenRoutes::current().deviceManager = [&](const PanelParam&) { ++opened; };
    logInAs("owner", 0, Json::array());
    openMenu();
    auto row = menuRow("Device Setting");
    SystemSettingPanelHandler::singleton()->close();
    // Clicked directly and before the fade-out has run, so the button still exists while its panel
    // is already closing.
    row->button().click();
    finishFadeOut();
    EXPECT_EQ(opened, 0);
}

TEST_F(SystemSettingPanelTest, TheAutomaticLoginRowStoresBothChoicesAndShowsTheStoredOneAtEveryOpening) {
    logInAs("owner", 0, Json::array());
    openMenu();
    auto row = menuRow("Login Automatically");
    ASSERT_EQ(row->button().state(), 0);
    const auto sentBefore = sent().size();
    struct Step {
        bool autoLogin;
        bool remember;
        int shown;
    };
    // The first tap turns both choices on. The second turns off automatic login alone; remember
    // stays on, so the stored password is not lost with it.
    for (const Step& step : {Step{true, true, 1}, Step{false, true, 0}}) {
        tapRow("Login Automatically");
        // The choices are read again from the store, so a tap that changed them in memory without
        // saving would fail here.
        storage->restart();
        StorageManager::loadSaveSetting();
        EXPECT_EQ(StorageManager::autoLogin(), step.autoLogin);
        EXPECT_EQ(StorageManager::rememberPassword(), step.remember);
        EXPECT_EQ(row->button().state(), step.shown);
    }
    closeMenu();
    // Changed behind the row while the menu is closed: the last tap left the button at 0, so the 1
    // below must come from the setting read at opening.
    StorageManager::setAutoLogin(true);
    openMenu();
    EXPECT_EQ(row->button().state(), 1);
    EXPECT_EQ(sent().size(), sentBefore) << "the row sends nothing";
}

TEST_F(SystemSettingPanelTest, LogoutStoresNoAutomaticLoginEndsTheLinkAndStartsTheLoginScreen) {
    rt::testing::RecordingExtension push(NotificationExtension::EXTENSION_ID);
    logInAs("owner", 0, Json::array());
    StorageManager::setAutoLogin(true);
    StorageManager::setRememberPassword(true);
    StorageManager::saveLoginSetting();
    // Taken before logout, as the value is needed for the comparison after the login has ended.
    const std::string sender = *Api::senderId();
    openMenu();
    logOutThroughTheMenu();

    // As the last message sent, logout went out before the client closed the link.
    EXPECT_EQ(sentOpcodes().back(), "logout");
    EXPECT_TRUE(peer().closedByClient());
    EXPECT_FALSE(Api::isLogined());
    ASSERT_FALSE(push.calls().empty());
    EXPECT_EQ(push.calls().back().functionName, "unsubscribe");
    EXPECT_EQ(push.calls().back().arguments, (std::vector<rt::ExtensionContext::Value>{sender}));
    storage->restart();
    StorageManager::loadSaveSetting();
    // Logout withdraws automatic login but leaves remember on, which is why the login fields below
    // are still filled.
    EXPECT_FALSE(StorageManager::autoLogin());
    EXPECT_TRUE(StorageManager::rememberPassword());
    // The login screen over the menu, with the remembered fields and no login of its own.
    EXPECT_EQ(stack().back(), LoginPanelHandler::singleton());
    EXPECT_TRUE(SystemSettingPanelHandler::singleton()->isActived());
    EXPECT_EQ(loginField("tfLoginName"), "owner");
    EXPECT_EQ(loginField("tfPassword"), "secret");
    // A remembered password must not lead to a login by itself: after LOCK_MS the last message is
    // still the logout.
    advance(LoginPanelHandler::LOCK_MS);
    EXPECT_EQ(sentOpcodes().back(), "logout");
}

}  // namespace
}  // namespace hovrel::testing
