/*
 * Drives the control screen of one group the way a user would: log in, open it from the group's
 * row on the home screen, then tap, double tap or press the switches in its list. What the screen
 * shows is read from the display clips, and what it does is read from the last request sent or
 * from replaced routes. The screen is a singleton, so one test can start it several times and see
 * what is left from the start before. A tap alone does not change a switch; its look follows the
 * record that comes back.
 */
#include "area_screen_fixture.h"

#include "app/screens/area/group_device_manager_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/screen_routes.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

class GroupDeviceManagerPanelTest : public AreaScreenTest {
protected:
    const std::shared_ptr<GroupDeviceManagerPanelHandler>& screen() const { return GroupDeviceManagerPanelHandler::singleton(); }
    std::vector<std::shared_ptr<rt::MovieClip>> switches() {
        return itemsOf(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(screen()->getInstanceSurface("deviceList")));
    }
    // Logs in as an ordinary account with the group "living" of `slaves` and
    // opens its control screen from the home row.
    void openLiving(Json slaves, Json records) {
        records.push_back(groupRecord("living", std::move(slaves)));
        logInAs("owner", 0, {"living"}, std::move(records));
        // The account has the single group living, so the row at index 0 is its row. A tap on the
        // row's btnSetting is what carries the group's slaves to the control screen.
        auto row = std::dynamic_pointer_cast<rt::MovieClip>(
            ScrollPanelHelper::getItem(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
                                           GroupManagerPanelHandler::singleton()->getInstanceSurface("groupList")),
                                       0));
        tapOn(*row->getChildByName("btnSetting"));
        finishFadeIn();
        serveReads(records);
    }
};

TEST_F(GroupDeviceManagerPanelTest, ListsTheGroupsSwitchesOfTheGatewayWithTheirLooks) {
    // Six slaves go in and three switches come out. x_0 belongs to another gateway, n9_0 has no
    // node record and missing_0 has no device record. The slaves start with n3_0, yet the rows are
    // expected as n1_0, n2_0, n3_0.
    openLiving({{"n3_0", 1}, {"n1_0", 1}, {"n2_0", 0}, {"x_0", 1}, {"n9_0", 1}, {"missing_0", 1}},
               {nodeRecord("n1", 0), deviceRecord("n1_0", "n1", "Ceiling", 1, {{"isScheduleValid", true}}),
                nodeRecord("n2", 1), deviceRecord("n2_0", "n2", "Kettle", 0),
                nodeRecord("n3", 4, true), deviceRecord("n3_0", "n3", "Hall", 1),
                deviceRecord("x_0", "n1", "Elsewhere", 1, {{"gatewayMacAddr", OTHER_GATEWAY}}),
                deviceRecord("n9_0", "n9", "No node", 1)});
    ASSERT_TRUE(screen()->isActived());
    const auto items = switches();
    ASSERT_EQ(items.size(), 3u);
    struct Expected {
        const char* caption;
        bool socket;
        int state;
        int schedule;
        int ir;
    };
    // Hall has the value 1 but shows state 2, because the offline look takes the place of on and
    // off. Ceiling gets its schedule icon from isScheduleValid, and Kettle its plug from its
    // node's record, not from its own.
    const std::vector<Expected> expected = {
        {"Ceiling", false, 1, 1, 0},
        {"Kettle", true, 0, 0, 0},
        {"Hall", false, 2, 0, 1},
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(expected[i].caption);
        advance(50);
        EXPECT_EQ(captionOf(*items[i]), expected[i].caption);
        EXPECT_EQ(items[i]->getChildByName("plug") != nullptr, expected[i].socket);
        EXPECT_EQ(StateButtonHelper::getState(items[i]), expected[i].state);
        EXPECT_EQ(stateOf(*child(*items[i], "scheduleIcon")), expected[i].schedule);
        EXPECT_EQ(stateOf(*child(*items[i], "irIcon")), expected[i].ir);
    }

    // The value sent is the opposite of the one in the record, not of the look shown: Hall holds
    // 1, so 0 goes out even though its state is 2.
    tapOn(*items[2]);  // offline: switches off
    EXPECT_EQ(lastSent().message["opcode"], "op_device");
    EXPECT_EQ(lastSent().message["deviceId"], "n3_0");
    EXPECT_EQ(lastSent().message["value"], 0);
    tapOn(*items[1]);
    EXPECT_EQ(lastSent().message["value"], 1);
    EXPECT_EQ(StateButtonHelper::getState(items[1]), 0);  // not before the record comes back
    receive(deviceRecord("n2_0", "n2", "Kettle", 1, {{"version", 2}}));
    EXPECT_EQ(StateButtonHelper::getState(items[1]), 1);
}

TEST_F(GroupDeviceManagerPanelTest, AStartWithoutSlavesShowsAnEmptyList) {
    openLiving({{"n1_0", 1}}, {nodeRecord("n1", 0), deviceRecord("n1_0", "n1", "Ceiling", 1)});
    // One switch must be there first, or the empty lists below would not show that a new start
    // clears the old rows.
    ASSERT_EQ(switches().size(), 1u);
    for (const PanelParam& param : {PanelParam{}, PanelParam{{"groupId", std::string("living")}}}) {
        screen()->start(param);
        EXPECT_TRUE(switches().empty());
    }
}

TEST_F(GroupDeviceManagerPanelTest, TheLoadsOfAnOlderBuildAddNothing) {
    openLiving({{"n1_0", 1}}, {nodeRecord("n1", 0), deviceRecord("n1_0", "n1", "Ceiling", 1)});
    // This start has to load late_0, and the next one replaces it before the answer comes. The
    // answer then completes the older load; if that load still added its switch, the list would
    // hold Late next to Ceiling and the size would be 2.
    screen()->start({{"slaves", Json{{"late_0", 1}}}});  // waits for the server
    screen()->start({{"slaves", Json{{"n1_0", 1}}}});
    serveReads({nodeRecord("n1", 0), deviceRecord("late_0", "n1", "Late", 0)});
    const auto items = switches();
    ASSERT_EQ(items.size(), 1u);
    advance(50);
    EXPECT_EQ(captionOf(*items[0]), "Ceiling");
}

TEST_F(GroupDeviceManagerPanelTest, ADoubleTapOpensTheStatusPopupAndAPressTheSettingMenu) {
    std::vector<std::string> opened;
    auto& routes = ScreenRoutes::current();
    // Both routes only note the call, so the test sees which screen a gesture asks for without
    // opening it.
    routes.logRelay = [&](const PanelParam& param) { opened.push_back("log " + *param.get<std::string>("relayId")); };
    routes.settingMenuRelay = [&](const PanelParam& param) { opened.push_back("menu " + *param.get<std::string>("relayId")); };
    openLiving({{"n1_0", 1}}, {nodeRecord("n1", 0), deviceRecord("n1_0", "n1", "Ceiling", 1)});
    const auto item = switches().front();
    doubleTapOn(*item);
    pressOn(*item);
    // Comparing the whole list also proves that the double tap did not open the menu and that
    // neither gesture opened its screen twice.
    EXPECT_EQ(opened, (std::vector<std::string>{"log n1_0", "menu n1_0"}));
    EXPECT_EQ(sentOpcodes().back(), "read_object");  // neither gesture switched the relay
}

TEST_F(GroupDeviceManagerPanelTest, ReturnAndTheBackKeyCloseTheScreen) {
    openLiving(Json::object(), Json::array());
    tapOn(*screen()->getInstanceSurface("btnReturn"));
    finishFadeOut();
    EXPECT_FALSE(screen()->isActived());
    // Starting the closed singleton again gives the back key a fully shown screen to close, so
    // both ways out are tested on the same object.
    screen()->start();
    finishFadeIn();
    EXPECT_TRUE(pressBackKey());  // consumed
    finishFadeOut();
    EXPECT_FALSE(screen()->isActived());
}

}  // namespace
}  // namespace hovrel::testing
