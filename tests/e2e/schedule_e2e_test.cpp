// The device menu of an area's control screen against the development
// server: a relay's schedule set through its editor, its schedule mark lit by
// the records that come back, the refusal of a time beyond 2038, and the auto
// turn-on of a relay of an IR switch.

#include "app/dialogs/date_picker_panel_handler.h"
#include "app/objects/relay.h"
#include "app/screens/area/group_device_manager_ovane_panel_handler.h"
#include "app/screens/home/group_manager_ovane_panel_handler.h"
#include "app/screens/menus/setting_menu_relay_panel_handler.h"
#include "app/screens/schedule/ir_detected_setting_panel_handler.h"
#include "app/screens/schedule/schedule_relay_panel_handler.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/helper/state_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "screen_road_test.h"

#include <gtest/gtest.h>

namespace hovrel::testing {
namespace {

// Serves both as the key of the relay in the accessor cache and as the id expected in the
// requests.
constexpr const char* PORCH_LIGHT = "00:12:4B:00:1A:00:01:04_4";  // on the presence switch of the study

// The tests share one road: openPorchLightMenu leaves the device menu open, and from there a test
// opens the schedule editor or the IR dialog.
class ScheduleRoadTest : public ScreenRoadTest {
protected:
    static const std::shared_ptr<SettingMenuRelayPanelHandler>& menu() { return SettingMenuRelayPanelHandler::singleton(); }
    static const std::shared_ptr<ScheduleRelayPanelHandler>& editor() { return ScheduleRelayPanelHandler::singleton(); }

    // Logs ovane in, opens the study's control screen and holds a finger on
    // the porch light until its device menu opens; gives the switch.
    std::shared_ptr<rt::MovieClip> openPorchLightMenu() {
        logInAs("ovane", "ovane123");
        const auto& area = GroupDeviceManagerOvanePanelHandler::singleton();
        // front() needs a filled list, so the login has to have brought the groups by now.
        auto row = listItems(listOf(*GroupManagerOvanePanelHandler::singleton(), "groupList")).front();
        if (!tapUntil(*row->getChildByName("btnSetting"), [&] { return area->isActived(); })) return nullptr;
        // The switches lie one level down: the first item of contentList is itself a list, and its
        // items carry the captions.
        auto switches = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ScrollPanelHelper::getItem(listOf(*area, "contentList"), 0));
        std::shared_ptr<rt::MovieClip> porch;
        // Looks the item up again at each check, so porch is the one found when the screen came to
        // rest. A press on a list still moving could miss it.
        if (!runUntil([&] { return (porch = itemShowing(switches, "tfCaption", "Porch light")) != nullptr && atRest(); })) return nullptr;
        if (!pressUntil(*porch, [] { return menu()->isActived(); })) return nullptr;
        return porch;
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void openEditor() {
        ASSERT_TRUE(tapUntil(*menu()->getInstanceSurface("btnSchedule"), [] { return editor()->isActived(); }));
    }
    // For buttons that open no screen: the condition holds at once, so the wait is just for the
    // display to come to rest.
    void tapOn(const PanelHandler& panel, const char* instance) {
        ASSERT_TRUE(tapUntil(*panel.getInstanceSurface(instance), [] { return true; })) << instance;
    }
    static int stateOf(const PanelHandler& panel, const char* instance) {
        return StateButtonHelper::getState(std::dynamic_pointer_cast<rt::MovieClip>(panel.getInstanceSurface(instance)));
    }
    // Reads the application's own cache, so it shows what the client has taken in, not what the
    // server was sent.
    static std::shared_ptr<Relay> porchLight() { return AccessorFactory::singleton().loadFromCacheAs<Relay>(PORCH_LIGHT); }
};

TEST_F(ScheduleRoadTest, ARelaysScheduleIsSetAndItsScheduleMarkLights) {
    auto porch = openPorchLightMenu();
    ASSERT_TRUE(porch);
    auto mark = std::dynamic_pointer_cast<rt::MovieClip>(porch->getChildByName("scheduleIcon"));
    ASSERT_TRUE(mark);
    // The mark has to be dark first, or the 1 awaited at the end would prove nothing.
    EXPECT_EQ(StateHelper::getState(mark), 0);
    openEditor();
    // At state 0 a single tap switches the schedule on; the requests must then carry enable true.
    EXPECT_EQ(stateOf(*editor(), "btnEnable"), 0);
    tapOn(*editor(), "btnEnable");
    tapOn(*editor(), "btnOpenEnable");
    typeInto(*editor(), "tfLoop", "24");
    tap(*editor()->getInstanceSurface("btnConfirm"));
    // One confirm sends two requests, and their order counts: value 1 comes first and is valid, as
    // btnOpenEnable was tapped; value 0 follows with valid false, as its time was left alone.
    ASSERT_TRUE(waitForRequests("set_schedule", 2));
    const auto requests = requestsWith("set_schedule");
    EXPECT_EQ(requests[0]["value"], 1);
    EXPECT_EQ(requests[0]["valid"], true);
    EXPECT_EQ(requests[1]["value"], 0);
    EXPECT_EQ(requests[1]["valid"], false);
    // What belongs to the schedule as a whole is the same in both requests, even in the one that
    // is not valid.
    for (const auto& request : requests) {
        EXPECT_EQ(request["enable"], true);
        EXPECT_EQ(request["loop"], 24);
        EXPECT_EQ(request["id"], PORCH_LIGHT);
    }
    EXPECT_TRUE(runUntil([&] { return StateHelper::getState(mark) == 1; })) << "the schedule mark stayed dark";
    // Both requests leave a schedule on the relay, so the one with valid false counts too.
    EXPECT_EQ(porchLight()->schedules().size(), 2u);
    // Confirming closes the editor alone and uncovers the menu it was opened from.
    EXPECT_TRUE(runUntil([] { return !editor()->isActived(); }));
    EXPECT_TRUE(menu()->isActived());
}

TEST_F(ScheduleRoadTest, ADateAfter2038IsRefusedAndNothingIsSent) {
    ASSERT_TRUE(openPorchLightMenu());
    openEditor();
    const auto& picker = DatePickerPanelHandler::singleton();
    ASSERT_TRUE(tapUntil(*editor()->getInstanceSurface("btnOpenDate"), [&] { return picker->isActived(); }));
    // The year wheel turned to 2040: its rows are the years from 2013 after three blank rows.
    auto years = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(picker->getInstanceSurface("yearList"));
    // 2040 - 2013 = 27. With the three blank rows in front, 2040 itself is row 30, three below the
    // row scrolled to.
    ScrollPanelHelper::scrollItem(years, 2040 - 2013);
    ASSERT_TRUE(runUntil([&] { return picker->year() == 2040 && atRest(); })) << picker->year();
    // The picker takes 2040 without complaint; the refusal comes when the editor is confirmed.
    ASSERT_TRUE(tapUntil(*picker->getInstanceSurface("btnConfirm"), [&] { return !picker->isActived(); }));
    tap(*editor()->getInstanceSurface("btnConfirm"));
    // These bounds are the range of a signed 32-bit count of seconds since 1970: -2147483648 and
    // 2147483647.
    EXPECT_EQ(dialogText(), "The schedule time must lie between 1901-12-13 20:45:52 and 2038-01-19 03:14:07 UTC.");
    confirmDialog();
    // After the refusal the editor stays open, so the date can still be changed.
    EXPECT_TRUE(editor()->isActived());
    EXPECT_EQ(requestsOf("set_schedule"), 0);
}

TEST_F(ScheduleRoadTest, AnIrSwitchsRelayGetsItsAutoTurnOn) {
    ASSERT_TRUE(openPorchLightMenu());
    // The menu can be active before this button shows, so wait for it before tapping.
    ASSERT_TRUE(runUntil([] { return menu()->irSettingButton()->isVisible(); }));
    const auto& dialog = IrDetectedSettingPanelHandler::singleton();
    ASSERT_TRUE(tapUntil(*menu()->getInstanceSurface("btnIrDetectedSetting"), [&] { return dialog->isActived(); }));
    tapOn(*dialog, "btnTime");
    typeInto(*dialog, "tfDelay", "12");
    tap(*dialog->getInstanceSurface("btnConfirm"));
    ASSERT_TRUE(waitForRequests("set_auto_turn_on", 1));
    const auto request = requestsWith("set_auto_turn_on").front();
    EXPECT_EQ(request["relayId"], PORCH_LIGHT);
    // btnTime selects mode 1; the illumination was not touched and goes out as 0, while the typed
    // "12" arrives as the number 12.
    EXPECT_EQ(request["triggerMode"], 1);
    EXPECT_EQ(request["illumination"], 0);
    EXPECT_EQ(request["turnOffInterval"], 12);
    // The request alone is not enough: the cached relay must take on the same mode and interval.
    EXPECT_TRUE(runUntil([] { return porchLight()->ATOTriggerMode() == 1 && porchLight()->ATOTurnOffInterval() == 12; }));
}

}  // namespace
}  // namespace hovrel::testing
