/*
 * Exercises the monitor setting screen, where infrared detection is switched for the whole home or
 * for one group. Records are fed in as if the server had sent them, rows are tapped through their
 * button handlers, and the tests then read the row states and the requests that went out. A tap
 * changes the row at once and sends a request, but the group or gateway record received afterwards
 * sets the final state. The panel handler is a singleton, so the fixture fetches it anew instead
 * of holding it.
 */
#include "settings_fixture.h"

#include "app/screens/monitor/monitor_item_handler.h"
#include "app/screens/screen_routes.h"
#include "app/screens/monitor/monitor_scroll_handler.h"
#include "app/screens/monitor/monitor_setting_panel_handler.h"
#include "framework/ui/components/button_handler.h"
#include "runtime/display/movie_clip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

class MonitorSettingPanelTest : public SettingsTest {
protected:
    const std::shared_ptr<MonitorSettingPanelHandler>& screen() const { return MonitorSettingPanelHandler::singleton(); }
    void open() {
        // Goes through the route and not the handler's own start. The fade has to end and a little
        // more time has to pass before the rows are read.
        ScreenRoutes::open(&ScreenRoutes::monitorSetting);
        finishFadeIn();
        advance(50);
    }
    std::vector<std::shared_ptr<MonitorItemHandler>> rows() const {
        std::vector<std::shared_ptr<MonitorItemHandler>> found;
        // Keeps the list's own order, which the tests compare. An item of another type would
        // become a null entry, and shown() dereferences each entry, so the list must hold nothing
        // but MonitorItemHandler rows.
        for (const auto& item : screen()->list()->items()) found.push_back(std::dynamic_pointer_cast<MonitorItemHandler>(item));
        return found;
    }
    // Each row's caption and state, as "caption:state".
    std::vector<std::string> shown() const {
        std::vector<std::string> result;
        for (const auto& row : rows()) {
            auto button = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(row->getInstanceSurface("btnMonitor"));
            // A row whose button has no container surface yet reads "<unplaced>:0" or the like, so
            // the comparison fails with a readable text. The state comes from the handler, the
            // caption from the drawn clip.
            result.push_back((button ? captionOf(*button) : "<unplaced>") + ":" + std::to_string(row->button().state()));
        }
        return result;
    }
    static Json groups(Json extra = Json::object()) {
        // Hall has no alarmId and shows state 0, while Study has "alarm_1" and shows state 1,
        // which gives the tests one row of either kind.
        Json records = {groupRecord("hall", Json::object(), {{"name", "Hall"}}),
                        groupRecord("study", Json::object(), {{"name", "Study"}, {"alarmId", "alarm_1"}})};
        for (auto& record : records) record.update(extra);
        return records;
    }
    int sentWith(const std::string& opcode) {
        int count = 0;
        // Counts over everything in sent(). A request without an opcode is compared as an empty
        // string and so does not match.
        for (const auto& request : sent()) count += request.message.value("opcode", "") == opcode ? 1 : 0;
        return count;
    }
};

TEST_F(MonitorSettingPanelTest, TheWholeHomeComesFirstThenEachGroupInTheGatewaysOrder) {
    logInAs("ovane", 1, Json::array());
    open();
    // With no groups in the gateway record, the row for the whole home is still there.
    EXPECT_EQ(shown(), (std::vector<std::string>{"IR-detect begin working!:0"}));
    receive(groups()[0]);
    receive(groups()[1]);
    // The groups arrived as hall, study but are listed here as study, hall, so the expected order
    // can come from the gateway record alone. Its alarmId also sets the first row: "alarm_0" gives
    // state 1, and the empty id below gives 0 again.
    receive(gatewayRecord({"study", "hall"}, {{"version", 2}, {"alarmId", "alarm_0"}}));
    advance(50);
    EXPECT_EQ(shown(), (std::vector<std::string>{"IR-detect begin working!:1", "StudyIR detect:1", "HallIR detect:0"}));
    receive(gatewayRecord({"hall", "study"}, {{"version", 3}, {"alarmId", ""}}));
    advance(50);
    EXPECT_EQ(shown(), (std::vector<std::string>{"IR-detect begin working!:0", "HallIR detect:0", "StudyIR detect:1"}));
}

TEST_F(MonitorSettingPanelTest, ATapShowsTheOtherStateAtOnceAndTheRecordThatComesBackDecides) {
    logInAs("ovane", 1, {"hall", "study"}, groups());
    open();
    auto whole = rows()[0];
    auto hall = rows()[1];
    whole->button().click();
    hall->button().click();
    EXPECT_EQ(shown(), (std::vector<std::string>{"IR-detect begin working!:1", "HallIR detect:1", "StudyIR detect:1"}));
    const auto requests = sent();
    // Guards the index below: with fewer than two requests, size() - 2 would wrap round. The taps
    // were whole home, then hall, so hall's request is the last one.
    ASSERT_GE(requests.size(), 2u);
    const auto& allRequest = requests[requests.size() - 2].message;
    const auto& groupRequest = requests.back().message;
    EXPECT_EQ(allRequest.value("opcode", ""), "alarm_all");
    EXPECT_EQ(allRequest.value("enable", false), true);
    EXPECT_EQ(groupRequest.value("opcode", ""), "alarm_mobile_group");
    EXPECT_EQ(groupRequest.value("groupId", ""), "hall");
    EXPECT_EQ(groupRequest.value("enable", false), true);
    // The server refused the group: its record comes back unarmed, and only its row changes.
    receive(groupRecord("hall", Json::object(), {{"name", "Hall"}, {"version", 2}}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"IR-detect begin working!:1", "HallIR detect:0", "StudyIR detect:1"}));
    rows()[2]->button().click();
    // Study was armed, so its tap asks for the opposite. The default of true makes a request
    // without the field fail here.
    EXPECT_EQ(sent().back().message.value("enable", true), false);
}

TEST_F(MonitorSettingPanelTest, AGroupThatCannotBeLoadedKeepsARowWithoutCaptionOrAction) {
    logInAs("ovane", 1, {"gone"});
    open();
    // Answers the pending read of "gone" with no records, so the group stays unknown while its row
    // remains beside the one for the whole home.
    serveReads(Json::array());
    advance(50);
    ASSERT_EQ(rows().size(), 2u);
    const auto before = sent().size();
    rows()[1]->button().click();
    EXPECT_EQ(sent().size(), before);
    EXPECT_EQ(rows()[1]->button().state(), 0);
}

TEST_F(MonitorSettingPanelTest, ATapAfterTheScreenBeganToCloseSendsNothing) {
    logInAs("ovane", 1, {"hall"}, groups());
    open();
    // The row is taken before close() and tapped before the fade ends. That is the moment when a
    // button is still on screen although its panel is already closing.
    auto whole = rows()[0];
    screen()->close();
    whole->button().click();
    finishFadeOut();
    EXPECT_EQ(sentWith("alarm_all"), 0);
    EXPECT_EQ(whole->button().state(), 0);
}

TEST_F(MonitorSettingPanelTest, TheResetButtonRunsTheShortCalibration) {
    logInAs("ovane", 1, Json::array());
    open();
    std::dynamic_pointer_cast<ButtonHandler>(screen()->getComponent("btnConfirm"))->click();
    finishFadeIn();
    EXPECT_EQ(topDialogText(), "During this process, don't stand in front of switches or move around!");
    tapOk();
    // The waiting text is checked after the clock has been given a turn, not directly after the OK
    // tap.
    advance(0);
    EXPECT_EQ(topDialogText(), "Waiting......20 seconds");
    EXPECT_EQ(sentWith("start_ir_auto_length"), 1);
}

}  // namespace
}  // namespace hovrel::testing
