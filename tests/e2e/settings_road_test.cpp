// The system settings menu against the development server: reached from the
// home screens, its rows for each account type, logout and a new login, the
// time zone and the IR detect-length calibration.

#include "app/managers/api.h"
#include "app/managers/helper_manager.h"
#include "app/objects/gateway.h"
#include "app/screens/home/group_manager_ovane_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/login/login_panel_handler.h"
#include "app/screens/settings/menu_button_item_handler.h"
#include "app/screens/settings/system_setting_panel_handler.h"
#include "app/screens/settings/system_setting_scroll_handler.h"
#include "app/screens/settings/timezone_selector_panel_handler.h"
#include "app/dialogs/ir_length_countdown_panel_handler.h"
#include "app/dialogs/rename_panel_handler.h"
#include "app/screens/devices/device_manager_panel_handler.h"
#include "app/screens/devices/device_row_rules.h"
#include "app/screens/devices/offline_manager_panel_handler.h"
#include "app/screens/monitor/monitor_item_handler.h"
#include "app/screens/monitor/monitor_scroll_handler.h"
#include "app/screens/monitor/monitor_setting_panel_handler.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/key_code.h"
#include "runtime/text/text_field.h"
#include "app/dialogs/confirm_panel_handler.h"
#include "app/hovrel_mobile.h"
#include "runtime/display/stage.h"
#include "ui_end_to_end_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

class SettingsRoadTest : public UiEndToEndTest {
protected:
    // How long to let time pass after a tap, used with a condition that is never true, so runUntil
    // runs to its limit. A wait for rest needs this first: before the tap has started a tween,
    // nothing moves and the wait would end at once.
    static constexpr int TAP_DELIVERY_MS = 250;
    static constexpr int FLING_MS = 1000;

    const std::shared_ptr<SystemSettingPanelHandler>& menu() const { return SystemSettingPanelHandler::singleton(); }

    // Works from whichever home screen is active, so the same call serves both account types. If
    // the other one is not active, the plain group manager is assumed.
    void openMenuFromHome() {
        const bool ovane = GroupManagerOvanePanelHandler::singleton()->isActived();
        // Both branches are cast to the shared base because the conditional operator needs one
        // common type. The const reference keeps the resulting temporary pointer alive to the end
        // of the method.
        const auto& home = ovane ? std::static_pointer_cast<PopupPanelHandler>(GroupManagerOvanePanelHandler::singleton())
                                 : std::static_pointer_cast<PopupPanelHandler>(GroupManagerPanelHandler::singleton());
        tap(*home->getInstanceSurface("btnSetting"));
        runUntil([] { return false; }, TAP_DELIVERY_MS);
        // Nine is the length of TYPE_0_ROWS, the shorter of the two menus expected below. A row
        // counts as an item before its button is placed, so the number alone is not enough and
        // "<unplaced>" must be gone as well.
        ASSERT_TRUE(runUntil([&] {
            const auto captions = menuCaptions();
            return menu()->isActived() && atRest() && captions.size() >= 9 &&
                   std::count(captions.begin(), captions.end(), "<unplaced>") == 0;
        }));
    }
    // Gives one entry per list item, in list order, so an index into the result is also the row's
    // index. A row without a button yet keeps its place as "<unplaced>".
    std::vector<std::string> menuCaptions() const {
        std::vector<std::string> captions;
        for (const auto& item : menu()->list()->items()) {
            auto button = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
                item->getInstanceSurface(MenuButtonItemHandler::BUTTON));
            captions.push_back(button ? captionOf(*button) : "<unplaced>");
        }
        return captions;
    }
    // A button without a tfCaption text field gives an empty caption, not a failure.
    static std::string captionOf(const rt::DisplayObjectContainer& button) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(button.getChildByName("tfCaption"));
        return field ? field->text() : "";
    }
    // The button of the menu row with `caption`, dragged into view.
    std::shared_ptr<rt::DisplayObject> menuButton(const std::string& caption) {
        for (const auto& item : menu()->list()->items()) {
            auto button = item->getInstanceSurface(MenuButtonItemHandler::BUTTON);
            auto drawn = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(button);
            if (!drawn || captionOf(*drawn) != caption) continue;
            // Each drag moves the finger from y 800 up to 400, which brings lower rows into view.
            // It stops once the button's centre is at least 60 above the window's bottom edge, or
            // after four drags, and the button is then returned wherever it is. Rows above the
            // view are not searched for.
            for (int drags = 0; drags < 4 && pointer->centreOf(*button).y > HovrelMobile::WINDOW_HEIGHT - 60; ++drags) {
                pointer->drag({320, 800}, {320, 400});
                runUntil([] { return false; }, FLING_MS);  // a fling runs on a timer, not a tween
            }
            return button;
        }
        // ADD_FAILURE marks the test as failed without leaving the method, so callers still have
        // to handle the nullptr.
        ADD_FAILURE() << "no menu row " << caption;
        return nullptr;
    }
    // Taps the row and waits until what it opened is at rest.
    void tapMenuRow(const std::string& caption) {
        auto button = menuButton(caption);
        if (!button) return;
        tap(*button);
        runUntil([] { return false; }, TAP_DELIVERY_MS);
        waitForRest();
    }

};

// The rows expected for the "owner" account. Index 2 is the time zone row, whose caption is the
// name of the current zone and so changes when another zone is chosen.
const std::vector<std::string> TYPE_0_ROWS = {"Device Setting",  "Switch Setting", "中国时间-北京", "Login Automatically",
                                              "Message Setting", "Operation Log",  "Change Password", "Alias Setting",
                                              "LOGOUT"};

// Compares whole lists, so rows left over from the first account would show. "ovane" has twelve
// rows and "owner" nine: Family Status, IR Detect and Reset IR Detect length must be gone after
// the second login.
TEST_F(SettingsRoadTest, TheMenuShowsTheAccountsRowsAndLogoutLeadsToAnotherAccountsRows) {
    logInAs("ovane", "ovane123");
    openMenuFromHome();
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{"Device Setting", "Switch Setting", "Tokyo",
                                                        "Login Automatically", "Message Setting", "Operation Log",
                                                        "Change Password", "Alias Setting", "Family Status",
                                                        "IR Detect", "Reset IR Detect length", "LOGOUT"}));
    tapMenuRow("LOGOUT");
    ASSERT_TRUE(waitForRequests("logout", 1));
    ASSERT_TRUE(runUntil([&] { return login()->isActived() && atRest(); }));
    // The last child is the panel on top. Being active would not show that the menu and the home
    // screen no longer cover the login screen.
    EXPECT_EQ(PanelManager::singleton()->children().back(), login());
    EXPECT_FALSE(Api::isLogined());

    // The login screen is filled in directly because logInAs() would launch the application a
    // second time.
    typeLogin("owner", "owner123");
    tapLogin();
    ASSERT_TRUE(runUntil([&] { return GroupManagerPanelHandler::singleton()->isActived() && atRest(); }));
    openMenuFromHome();
    EXPECT_EQ(menuCaptions(), TYPE_0_ROWS);
}

TEST_F(SettingsRoadTest, TheChosenZoneIsSentAndShowsInTheMenusZoneRow) {
    logInAs("owner", "owner123");
    openMenuFromHome();
    // The row is found by the zone's present name, so this depends on the zone the development
    // server starts the account's gateway with.
    tapMenuRow("中国时间-北京");
    const auto& selector = TimezoneSelectorPanelHandler::singleton();
    ASSERT_TRUE(runUntil([&] { return selector->isActived() && atRest(); }));
    runUntil([] { return false; }, 150);  // the rows sort 100 ms after the last one came
    auto zones = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(selector->getInstanceSurface("timezoneList"));
    auto first = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ScrollPanelHelper::getItem(zones, 0));
    // The list and its first row both come from casts that can give null, so this must hold before
    // the row's fields are read.
    ASSERT_TRUE(first);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(first->getChildByName("tfInfo"))->text(),
              "Christmas Island (GMT14:00)");
    tap(*first->getChildByName("btnEnable"));
    // Waits for the gateway's record, not for the panel, so the choice is known to have taken
    // effect. The record holds the bare name, without the "(GMT14:00)" that the row adds.
    ASSERT_TRUE(runUntil([&] { return HelperManager::gateway()->timezoneName() == "Christmas Island"; }));
    EXPECT_EQ(HelperManager::gateway()->timezone(), 14);
    waitForRest();
    // Nothing here closes the selector, so choosing a zone has to do it.
    EXPECT_FALSE(selector->isActived());
    EXPECT_EQ(menuCaptions()[2], "Christmas Island");
}

TEST_F(SettingsRoadTest, TheBackKeyClosesTheCalibrationCountdownAndStopsIt) {
    logInAs("ovane", "ovane123");
    openMenuFromHome();
    tapMenuRow("Reset IR Detect length");
    ASSERT_TRUE(waitForDialog());
    tap(*topDialog()->getInstanceSurface("btnYES"));
    // The question just answered is a ConfirmPanelHandler too, so a dialog on top proves nothing
    // yet. The cast to the countdown's type tells the two apart.
    ASSERT_TRUE(runUntil([&] { return std::dynamic_pointer_cast<IrLengthCountdownPanelHandler>(topDialog()) != nullptr; }));
    auto countdown = std::dynamic_pointer_cast<IrLengthCountdownPanelHandler>(topDialog());
    ASSERT_TRUE(countdown);
    EXPECT_EQ(countdown->info(), "Waiting......600 seconds");
    ASSERT_TRUE(waitForRequests("start_ir_auto_length", 1));
    EXPECT_TRUE(stage->keyDown(rt::KeyCode::BACK));
    ASSERT_TRUE(runUntil([&] { return PanelManager::singleton()->children().back() != countdown; }));
    // The text is kept once the panel has left the top, so that it can be compared after a pause.
    const std::string shown = countdown->info();
    EXPECT_FALSE(countdown->isCounting());
    // More than two seconds pass. A countdown still running would have changed its seconds by
    // then, so an equal text shows that closing the panel also stopped the counting.
    runUntil([] { return false; }, 2200);
    EXPECT_EQ(countdown->info(), shown);
    // The back key takes away the countdown alone; the menu under it stays active.
    EXPECT_TRUE(menu()->isActived());
}

TEST_F(SettingsRoadTest, ArmingAGroupShowsOnTheHomeScreensAlarmState) {
    logInAs("ovane", "ovane123");
    const auto& home = GroupManagerOvanePanelHandler::singleton();
    // The button's state is 1 while some group is armed and 0 when none is. The test needs to
    // start from 1 to be able to see the change.
    ASSERT_TRUE(runUntil([&] { return home->alarmDownButton()->state() == 1; })) << "the demo's hall is armed";
    tap(*home->getInstanceSurface("btnMonitor"));
    const auto& monitor = MonitorSettingPanelHandler::singleton();
    ASSERT_TRUE(runUntil([&] { return monitor->isActived() && atRest() && monitor->list()->items().size() == 3; }));
    // Looks the handler up by index at every call, so a wait reads the row that stands there now
    // and not one remembered from before.
    const auto row = [&](std::size_t index) {
        return std::dynamic_pointer_cast<MonitorItemHandler>(monitor->list()->items()[index]);
    };
    // Waits for the row's button to be placed before it taps, since an item can be in the list
    // earlier. The ASSERT returns from the lambda, not from the test.
    const auto tapRowOf = [&](std::size_t index) {
        ASSERT_TRUE(runUntil([&] { return row(index)->getInstanceSurface("btnMonitor") != nullptr; }));
        tap(*row(index)->getInstanceSurface("btnMonitor"));
    };
    // Study, then Hall, as the gateway lists them: disarm the hall, arm the study.
    ASSERT_TRUE(runUntil([&] { return row(2)->button().state() == 1; }));
    tapRowOf(2);
    ASSERT_TRUE(waitForRequests("alarm_mobile_group", 1));
    // This wait must come before the study is armed. Without it, the later check for state 1 could
    // be met by the hall's old alarm, and arming the study would prove nothing.
    ASSERT_TRUE(runUntil([&] { return home->alarmDownButton()->state() == 0; })) << "nothing armed any more";
    tapRowOf(1);
    // The count runs from the start of the test, so the second request is awaited as 2.
    ASSERT_TRUE(waitForRequests("alarm_mobile_group", 2));
    EXPECT_TRUE(runUntil([&] { return home->alarmDownButton()->state() == 1; }));
    EXPECT_EQ(row(1)->button().state(), 1);
    EXPECT_EQ(row(2)->button().state(), 0);
}

TEST_F(SettingsRoadTest, AKeyPressedOnASwitchPicksOutItsRowInTheDeviceManager) {
    logInAs("owner", "owner123");
    openMenuFromHome();
    tapMenuRow("Device Setting");
    const auto& manager = DeviceManagerPanelHandler::singleton();
    // Waits for all nine rows before the names are read, since the comparison below covers the
    // whole list and its order.
    ASSERT_TRUE(runUntil([&] { return manager->isActived() && atRest() && manager->rows().size() == 9; }));
    std::vector<std::string> names;
    for (const auto& row : manager->rows()) names.push_back(row->shownName());
    EXPECT_EQ(names, (std::vector<std::string>{"Ceiling light", "Wall lamp", "Kettle", "Bedroom curtain", "TV IR",
                                               "Hall light", "Dining light", "Table lamp", "Cabinet light"}));
    const std::string ceiling = "00:12:4B:00:1A:00:00:01_4";
    // The press comes in through the server's control channel, not through a tap, so what follows
    // is the app's answer to an event.
    ASSERT_EQ(control().sendEvent("device_press", {{"deviceId", ceiling}}), 1);
    ASSERT_TRUE(runUntil([&] { return manager->rows()[0]->look() == DEVICE_ROW_PICKED; }));
    const auto& rename = RenamePanelHandler::singleton();
    // The rename panel opens on the key press by itself; no tap on the row asks for it.
    ASSERT_TRUE(runUntil([&] { return rename->isActived() && atRest(); }));
    auto name = std::dynamic_pointer_cast<rt::TextField>(rename->getInstanceSurface("tfName"));
    // The field already holds the device's current name, which also shows that the panel opened
    // for the pressed device and not for another.
    EXPECT_EQ(name->text(), "Ceiling light");
    name->setText("Reading light");
    tap(*rename->getInstanceSurface("btnConfirm"));
    ASSERT_TRUE(waitForRequests("set_name", 1));
    EXPECT_TRUE(runUntil([&] { return manager->rows()[0]->shownName() == "Reading light"; }));
    // The row must stay picked out when the new name arrives, so a refresh of the row may not
    // reset its look.
    EXPECT_EQ(manager->rows()[0]->look(), DEVICE_ROW_PICKED);
}

TEST_F(SettingsRoadTest, TheDeviceManagersOfflineButtonListsTheRelaysOfOfflineNodes) {
    logInAs("owner", "owner123");
    openMenuFromHome();
    tapMenuRow("Device Setting");
    const auto& manager = DeviceManagerPanelHandler::singleton();
    ASSERT_TRUE(runUntil([&] { return manager->isActived() && atRest(); }));
    tap(*manager->getInstanceSurface("btnOffline"));
    const auto& offline = OfflineManagerPanelHandler::singleton();
    // Rows are awaited as well as the panel, because an active panel at rest may still have an
    // empty list.
    ASSERT_TRUE(runUntil([&] { return offline->isActived() && atRest() && !offline->rows().empty(); }));
    std::vector<std::string> names;
    for (const auto& row : offline->rows()) names.push_back(row->shownName());
    EXPECT_EQ(names, (std::vector<std::string>{"Garden lights", "Fountain"}));
    // The back key closes the panel on top, and the device manager it was opened from must still
    // be active.
    EXPECT_TRUE(stage->keyDown(rt::KeyCode::BACK));
    EXPECT_TRUE(runUntil([&] { return !offline->isActived(); }));
    EXPECT_TRUE(manager->isActived());
}

}  // namespace
}  // namespace hovrel::testing
