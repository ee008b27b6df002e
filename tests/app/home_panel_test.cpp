/*
 * Plays the home screen for both account types, from login through its rows and buttons to the
 * screens they open. Records are fed in as the server would send them; the tests then read the row
 * clips, the title and the last request sent. Rows are laid out after a delay, so the row helpers
 * move the clock before they look. Switching a group only sends a request, and the row changes
 * when the relay records come back. Routes are replaced where a test wants to know which screen
 * was asked for.
 */
#include "screen_fixture.h"

#include "app/screens/home/group_manager_ovane_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/dialogs/help_panel_handler.h"
#include "app/screens/home/mobile_group_item.h"
#include "app/screens/screen_routes.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

#include <vector>

namespace hovrel::testing {
namespace {

class HomePanelTest : public ScreenTest {
protected:
    static constexpr const char* RELAY_A = "node1_4";
    static constexpr const char* RELAY_B = "node1_5";

    // Account type 1 gets the ovane screen and type 0 the plain one. The plain screen is also the
    // answer while neither is active, so a result from here does not prove that a screen is open.
    std::shared_ptr<HomePanelHandler> home() const {
        if (GroupManagerOvanePanelHandler::singleton()->isActived()) return GroupManagerOvanePanelHandler::singleton();
        return GroupManagerPanelHandler::singleton();
    }
    std::shared_ptr<rt::DisplayObjectContainer> groupList() const {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(home()->getInstanceSurface("groupList"));
    }
    // The rows in their laid-out order, after the list's sort delay.
    std::vector<std::shared_ptr<rt::MovieClip>> rows() {
        // The extra 20 ms put the clock past the sort timer; read earlier, the rows could still be
        // in their old order.
        advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
        std::vector<std::shared_ptr<rt::MovieClip>> found;
        // The list is walked until an index has no item, so the add row at its end is included and
        // callers must expect one row more than there are groups.
        for (int i = 0;; ++i) {
            auto item = std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(groupList(), i));
            if (!item) return found;
            found.push_back(item);
        }
    }
    static std::shared_ptr<rt::MovieClip> button(const rt::MovieClip& row, const char* name) {
        return std::dynamic_pointer_cast<rt::MovieClip>(row.getChildByName(name));
    }
    static std::string caption(const rt::MovieClip& row, const char* name) { return captionOf(*button(row, name)); }
    // The name is a text field inside btnSetting; the caption of that same button is the number of
    // members.
    static std::string nameOf(const rt::MovieClip& row) {
        return std::dynamic_pointer_cast<rt::TextField>(button(row, "btnSetting")->getChildByName("tfName"))->text();
    }
    std::string title() const {
        return std::dynamic_pointer_cast<rt::TextField>(home()->getInstanceSurface("tfTitle"))->text();
    }
    std::vector<std::string> rowNames() {
        std::vector<std::string> names;
        // The add row is recognised by having no btnSetting, and nameOf would dereference null on
        // it.
        for (const auto& row : rows())
            names.push_back(row->getChildByName("btnSetting") ? nameOf(*row) : "<add>");
        return names;
    }
};

TEST_F(HomePanelTest, RowsShowTheOnStateCountedFromTheCachedMemberRelays) {
    struct Case {
        const char* group;
        Json slaves;
        int on;
        int off;
        int state;
    };
    // State 2 means that all members are on, 1 some and 0 none. An empty group has 0 of 0 on and
    // still counts as none. node9_4 has no record and counts as off. The 1 in the slaves is not
    // the relay's state: RELAY_B is listed with 1 but its record says 0, so someOn shows one on
    // and one off.
    const std::vector<Case> cases = {
        {"empty", Json::object(), 0, 0, 0},
        {"allOn", {{RELAY_A, 1}}, 1, 0, 2},
        {"someOn", {{RELAY_A, 1}, {RELAY_B, 1}}, 1, 1, 1},
        {"uncachedMember", {{"node9_4", 1}}, 0, 1, 0},
    };
    Json groups = Json::array();
    Json records = {relayRecord(RELAY_A, 1), relayRecord(RELAY_B, 0)};
    for (const Case& c : cases) {
        groups.push_back(c.group);
        records.push_back(groupRecord(c.group, c.slaves));
    }
    logInAs("owner", 0, groups, records);
    const auto shown = rows();
    // The extra row is the one for adding an area.
    ASSERT_EQ(shown.size(), cases.size() + 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const auto& row = *shown[i];
        EXPECT_EQ(nameOf(row), c.group);
        EXPECT_EQ(caption(row, "btnOn"), std::to_string(c.on)) << c.group;
        EXPECT_EQ(caption(row, "btnOff"), std::to_string(c.off)) << c.group;
        EXPECT_EQ(caption(row, "btnSetting"), std::to_string(c.on + c.off)) << c.group;
        for (const char* name : {"btnOn", "btnOff", "btnSetting"})
            EXPECT_EQ(StateButtonHelper::getState(button(row, name)), c.state) << c.group << " " << name;
    }
    EXPECT_EQ(captionOf(*shown.back()), "New Area...");
    // The title counts the groups and leaves out the add row.
    EXPECT_EQ(title(), "Area (4 areas)");
}

TEST_F(HomePanelTest, MissingErasedAndRepeatedGroupsGetNoRowButCountInTheTitle) {
    // missing has no record and gone is marked as erased, so neither gets a row. The title goes by
    // the gateway's list of ids instead, which gives 4 areas above two group rows.
    logInAs("owner", 0, {"first", "missing", "gone", "second"},
            {groupRecord("first", Json::object()), groupRecord("second", Json::object()),
             groupRecord("gone", Json::object(), {{"erased", true}})});
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"first", "second", "<add>"}));
    EXPECT_EQ(title(), "Area (4 areas)");
}

TEST_F(HomePanelTest, TheOnAndOffButtonsSwitchTheGroupAndTheRowFollowsTheRecordsThatComeBack) {
    logInAs("owner", 0, {"living"}, {relayRecord(RELAY_A, 0), groupRecord("living", {{RELAY_A, 1}})});
    auto row = rows().front();
    pointer.tap(*button(*row, "btnOn"));
    advance(250);
    // The request is copied, so the checks below keep reading this one whatever is sent later.
    const ApiRequest request = lastSent();
    EXPECT_EQ(request.message["opcode"], "op_mobile_group");
    EXPECT_EQ(request.message["groupId"], "living");
    EXPECT_EQ(request.message["value"], 1);
    EXPECT_EQ(StateButtonHelper::getState(button(*row, "btnOn")), 0);  // not before the records come back

    // The group's one relay is now on, 1 of 1, which takes the row from state 0 to state 2. The
    // row clip found before the tap is still used, so the update has to change it in place.
    answerWithRecords({relayRecord(RELAY_A, 1, 2)});
    advance(50);
    EXPECT_EQ(caption(*row, "btnOn"), "1");
    EXPECT_EQ(StateButtonHelper::getState(button(*row, "btnSetting")), 2);

    // Both buttons act on the whole group; Off sends 0 where On sent 1.
    pointer.tap(*button(*row, "btnOff"));
    advance(250);
    EXPECT_EQ(lastSent().message["value"], 0);
}

TEST_F(HomePanelTest, AGroupAddedOrErasedElsewhereGetsOrLosesItsRowWithItsUpdate) {
    logInAs("owner", 0, {"first"}, {groupRecord("first", Json::object())});
    // The group's record comes first and the gateway's list that names it second. In the other
    // order the id would have no record yet and so no row.
    receive(groupRecord("second", Json::object()));
    receive(gatewayRecord({"first", "second"}, {{"version", 2}}));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"first", "second", "<add>"}));
    // The gateway's list still names first, so the erased mark in the group's own record must be
    // enough to remove the row.
    receive(groupRecord("first", Json::object(), {{"version", 2}, {"erased", true}}));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"second", "<add>"}));
}

TEST_F(HomePanelTest, TheSettingButtonsGesturesOpenTheGroupsScreens) {
    std::vector<std::string> opened;
    // One button leads to three screens, told apart by gesture alone. Each route writes down its
    // name and the parameter it was given, so the list at the end shows both the order and the
    // content.
    auto& routes = ScreenRoutes::current();
    routes.groupDeviceManager = [&](const PanelParam& param) {
        opened.push_back("control " + param.get<rt::Json>("slaves")->dump());
    };
    routes.logMobileGroup = [&](const PanelParam& param) {
        // The state comes as a floating-point number, which to_string prints with six decimals;
        // the 2 of a group that is all on therefore reads 2.000000.
        opened.push_back("log " + *param.get<std::string>("groupId") + " " + std::to_string(*param.number("state")));
    };
    routes.settingMenuMobileGroup = [&](const PanelParam& param) {
        opened.push_back("menu " + *param.get<std::string>("mobileGroupId"));
    };
    logInAs("owner", 0, {"living"}, {relayRecord(RELAY_A, 1), groupRecord("living", {{RELAY_A, 1}})});
    auto setting = button(*rows().front(), "btnSetting");
    // Time decides the gesture. A tap followed by 250 ms of rest is a single tap, two taps 50 ms
    // apart are a double tap, and a pointer held for 3100 ms is a press.
    pointer.tap(*setting);
    advance(250);
    pointer.tap(*setting);
    advance(50);
    pointer.tap(*setting);
    advance(250);
    pointer.press(*setting);
    advance(3100);
    pointer.release({0, 0});
    advance(250);
    // Three entries and no more: the double tap must not also count as a single tap, nor the
    // release after the press as a tap.
    EXPECT_EQ(opened, (std::vector<std::string>{"control {\"node1_4\":1}", "log living 2.000000", "menu living"}));
}

TEST_F(HomePanelTest, TheUnreadCountShowsOnTheMessageButton) {
    logInAs("owner", 0, Json::array(),
            {{{"accessorType", 134}, {"id", "owner_notifications"}, {"version", 1}, {"accountId", "owner"}, {"unread", 3}}});
    auto message = std::dynamic_pointer_cast<rt::MovieClip>(home()->getInstanceSurface("btnNotification"));
    // State 1 stands for unread messages, whatever their number; the number itself is in the
    // caption.
    EXPECT_EQ(StateButtonHelper::getState(message), 1);
    advance(50);
    EXPECT_EQ(captionOf(*message), "3");
    // The record has the same id with a higher version, so it takes the place of the first one and
    // the button falls back to 0.
    receive({{"accessorType", 134}, {"id", "owner_notifications"}, {"version", 2}, {"accountId", "owner"}, {"unread", 0}});
    EXPECT_EQ(StateButtonHelper::getState(message), 0);
}

TEST_F(HomePanelTest, TheOvaneScreenShowsArmedMonitoringAndTheUnreadCountInItsMailCount) {
    // One armed group is enough for the alarm button to show state 1, as quiet has no alarm id.
    logInAs("ovane", 1, {"quiet", "armed"},
            {groupRecord("quiet", Json::object()), groupRecord("armed", Json::object(), {{"alarmId", "alarm_1"}}),
             {{"accessorType", 134}, {"id", "ovane_notifications"}, {"version", 1}, {"accountId", "ovane"}, {"unread", 2}}});
    const auto& screen = GroupManagerOvanePanelHandler::singleton();
    ASSERT_TRUE(screen->isActived());
    EXPECT_EQ(screen->alarmDownButton()->state(), 1);
    EXPECT_EQ(screen->notificationButton()->state(), 1);
    auto mail = std::dynamic_pointer_cast<rt::MovieClip>(screen->getInstanceSurface("btnNotification"));
    // On this screen the count has a text field of its own, while the plain home screen shows it
    // as the button's caption.
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(mail->getChildByName("tfMailCount"))->text(), "2");

    receive(groupRecord("armed", Json::object(), {{"version", 2}, {"alarmId", ""}}));
    EXPECT_EQ(screen->alarmDownButton()->state(), 0);
    // The button now shows state 0, and a tap must still send the cancel request.
    pointer.tap(*screen->getInstanceSurface("btnAlarmDown"));
    advance(250);
    EXPECT_EQ(lastSent().message["opcode"], "alarm_cancel");
}

TEST_F(HomePanelTest, TheHelpButtonOpensTheHelpPageOfTheScreen) {
    logInAs("ovane", 1, Json::array());
    auto help = GroupManagerOvanePanelHandler::singleton()->getInstanceSurface("btnHelp");
    EXPECT_EQ(captionOf(*std::dynamic_pointer_cast<rt::MovieClip>(help)), "Help");
    pointer.tap(*help);
    advance(250);
    EXPECT_TRUE(HelpPanelHandler::singleton()->isActived());
}

TEST_F(HomePanelTest, TheBackKeyGoesOnToTheSystem) {
    logInAs("owner", 0, Json::array());
    // False means that the key was not consumed and goes on to the system. The screen must not
    // exit by itself either, or the key would act twice.
    EXPECT_FALSE(pressBackKey());
    EXPECT_EQ(host.exits, 0);
}

// A home screen with more groups than its list shows at once.
class LongHomeListTest : public HomePanelTest, public ::testing::WithParamInterface<int> {};

TEST_P(LongHomeListTest, AtTheEndOfTheListTheAddRowLiesOnTheScreenAndTakesTheTap) {
    int creations = 0;
    // The route counts instead of opening the creation screen, so the list stays in view and a
    // second call would be noticed.
    ScreenRoutes::current().mobileGroupCreateStepName = [&](const PanelParam&) { ++creations; };
    Json groups = Json::array();
    Json records = Json::array();
    for (int i = 0; i < 12; ++i) {
        const std::string id = "group" + std::to_string(i);
        groups.push_back(id);
        records.push_back(groupRecord(id, Json::object()));
    }
    // The test parameter is the account type, so the same steps run once on each home screen.
    logInAs("owner", GetParam(), groups, records);
    const auto shown = rows();
    // Twelve groups and the add row.
    ASSERT_EQ(shown.size(), 13u);
    // Flings upwards until the list rests at its end.
    for (int fling = 0; fling < 4; ++fling) {
        // The drag moves the list by 400 at a time, and the 3000 ms let it come to rest. A list
        // still moving could carry the add row away from under the tap.
        pointer.drag({320, 650}, {320, 250});
        advance(3000);
    }
    const auto& addRow = *shown.back();
    // The bounds are taken in stage coordinates to compare with the stage's height: a row at 840
    // that is 80 high just fits on a stage of 920.
    const rt::Rect bounds = addRow.getBounds(nullptr);
    EXPECT_LE(bounds.y + bounds.height, stage->stageHeight()) << "the add row runs off the screen";
    pointer.tap(addRow);
    advance(250);
    EXPECT_EQ(creations, 1) << "the tap did not reach the add row";
}

// The suffix becomes part of the test name, where gtest accepts only letters, digits and
// underscores; AccountType0 and AccountType1 fit.
INSTANTIATE_TEST_SUITE_P(BothHomeScreens, LongHomeListTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "AccountType" + std::to_string(info.param); });

}  // namespace
}  // namespace hovrel::testing
