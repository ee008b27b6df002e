/*
 * Tests schedule times from the bare conversion up to the two editors on screen. The first tests
 * cover wall clocks, the range of the seconds field, number parsing and the choice of entries from
 * a list of records. The editor tests log in with an installation, mostly open an editor through
 * the settings menu, change its controls and read the set_schedule requests that follow OK. Times
 * travel as UTC seconds and are shown in the gateway's zone, while the phone's zone supplies the
 * start values when there are no records.
 */
#include "installation_fixture.h"

#include "app/dialogs/date_picker_panel_handler.h"
#include "app/managers/utility.h"
#include "app/objects/schedule.h"
#include "app/screens/menus/setting_menu_mobile_scene_panel_handler.h"
#include "app/screens/menus/setting_menu_relay_panel_handler.h"
#include "app/screens/schedule/schedule_entries.h"
#include "app/screens/schedule/schedule_relay_panel_handler.h"
#include "app/screens/schedule/schedule_scene_panel_handler.h"
#include "app/screens/schedule/schedule_time.h"
#include "app/screens/screen_routes.h"
#include "framework/ui/helper/state_button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"
#include "support/record_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

using Json = rt::Json;

// 1709597100 is 00:05 UTC on March 5, so zone 8 gives 08:05 that day and zone -5 gives 19:05 on
// March 4. The negative case covers times before 1970.
TEST(ScheduleTimeTest, SecondsAndTheGatewaysWallClockConvertBothWays) {
    struct Case {
        std::int64_t seconds;
        int zone;
        WallClock clock;
    };
    const std::vector<Case> cases = {
        {1709597100, 8, {2024, 3, 5, 8, 5}},
        {1709597100, -5, {2024, 3, 4, 19, 5}},
        {0, 0, {1970, 1, 1, 0, 0}},
        {-2147483640, 0, {1901, 12, 13, 20, 46}},  // 1901-12-13 20:46:00 UTC, to the minute
        {951782400, 0, {2000, 2, 29, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.seconds << " in zone " << c.zone);
        EXPECT_EQ(WallClock::of(c.seconds, c.zone), c.clock);
        // A wall clock has no seconds, so converting back yields the start of the minute. The
        // remainder is taken twice because C++ gives it the sign of the dividend: for -1 it is -1,
        // then 59, and the minute starts at -60. The times in the table are whole minutes, so here
        // the subtraction is 0.
        EXPECT_EQ(c.clock.seconds(c.zone), c.seconds - (c.seconds % 60 + 60) % 60);
    }
    // Fields past their range carry over: April 31 becomes May 1, and 10:00 in zone 8 is 02:00
    // UTC.
    EXPECT_EQ((WallClock{2024, 4, 31, 10, 0}.seconds(8)), 1714528800);  // 2024-05-01 02:00 UTC
    // Month 13 carries in the same way into January of the next year.
    EXPECT_EQ((WallClock{2024, 13, 1, 0, 0}.seconds(0)), (WallClock{2025, 1, 1, 0, 0}.seconds(0)));
}

// The limits are -2147483648 and 2147483647. 03:14 on the last day is 2147483640 and fits, while
// 03:15 is 2147483700 and does not; at the lower end 20:46 is -2147483640 and 20:45 is
// -2147483700. The 2062 case would wrap to a negative number that fits if it were cut to 32 bits
// before the check.
TEST(ScheduleTimeTest, OnlySecondsOfTheSigned32BitFieldFit) {
    EXPECT_TRUE(ScheduleSeconds::fits((WallClock{2038, 1, 19, 3, 14}.seconds(0))));
    EXPECT_FALSE(ScheduleSeconds::fits((WallClock{2038, 1, 19, 3, 15}.seconds(0))));
    EXPECT_FALSE(ScheduleSeconds::fits((WallClock{2062, 12, 31, 23, 59}.seconds(8))));
    EXPECT_TRUE(ScheduleSeconds::fits((WallClock{1901, 12, 13, 20, 46}.seconds(0))));
    EXPECT_FALSE(ScheduleSeconds::fits((WallClock{1901, 12, 13, 20, 45}.seconds(0))));
}

// The whole text must be one number with at most one sign. Letters, a leading space, a double sign
// or a value too large for int give 0, the same as an empty field, so a caller cannot tell these
// from a typed 0.
TEST(ScheduleTimeTest, FieldsAreReadAsWholeSignedDecimalNumbers) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"07", 7}, {"", 0}, {"120", 120}, {"-3", -3}, {"+4", 4}, {"12a", 0}, {" 5", 0}, {"+-5", 0}, {"99999999999", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(wholeNumberOf(text), value) << '"' << text << '"';
}

// Builds schedule records through the same receive path as other records, without logging in.
class ScheduleEntriesTest : public RecordTest {
protected:
    // A fresh id per call makes each record a separate object rather than a newer version of an
    // earlier one.
    std::shared_ptr<Schedule> schedule(int value, bool valid, std::int64_t time, int loop) {
        return receive<Schedule>(Json{{"accessorType", 198}, {"id", "s" + std::to_string(++_ids)}, {"version", 1},
                                      {"value", value}, {"valid", valid}, {"time", time}, {"loop", loop}}
                                     .dump());
    }

private:
    int _ids = 0;
};

TEST_F(ScheduleEntriesTest, TheLastRecordOfAKindGivesItsEntryAndTheLastRecordTheLoop) {
    const auto first = schedule(1, true, 0, 1);
    const auto second = schedule(1, false, 3600, 2);
    const auto other = schedule(7, true, 7200, 3);
    // The null in the list is skipped. Both first and second have value 1, and second comes later,
    // so the on entry takes its 3600 seconds, 01:00 in zone 0, and its disabled flag. The loop is
    // 2 because second is also the last record of the whole list.
    const ScheduleEntries relay = ScheduleEntries::ofRelay({first, nullptr, other, second}, 0);
    EXPECT_EQ(relay.open, (WallClock{1970, 1, 1, 1, 0}));
    EXPECT_FALSE(relay.enableOpen);
    EXPECT_EQ(relay.close, (WallClock{1970, 1, 1, 2, 0}));  // a value other than 1 is the off entry
    EXPECT_TRUE(relay.enableClose);
    EXPECT_EQ(relay.loop, 2);
    // A scene has one entry and ignores the value: the last record, with value 7, supplies both
    // the time 02:00 and the loop 3.
    const ScheduleEntries scene = ScheduleEntries::ofScene({second, other}, 0);
    EXPECT_EQ(scene.open, (WallClock{1970, 1, 1, 2, 0}));
    EXPECT_EQ(scene.loop, 3);
    // Without records the entry stays unset, which leaves the choice of a start time to the
    // editor.
    EXPECT_FALSE(ScheduleEntries::ofRelay({}, 0).open.has_value());
}

// Fixes the phone's zone and the clock, so that start values taken from the current time are the
// same on each run.
class ScheduleEditorsTest : public InstallationTest {
protected:
    static constexpr std::int64_t SCHEDULED = 1709597100;  // 2024-03-05 08:05 at UTC+8
    // 2023-11-15 06:13:20 at UTC+8, the phone's zone
    static constexpr std::int64_t NOW_MS = 1'700'000'000'000;

    ScheduleEditorsTest() {
        Utility::setDeviceTimeZone(Utility::fixedTimeZone(8));
        loop().setWallClockMs(NOW_MS);
    }
    // The device time zone is set on Utility and not on the fixture, so it has to be reset for the
    // tests that follow.
    ~ScheduleEditorsTest() override { Utility::setDeviceTimeZone(nullptr); }

    static Json scheduleRecord(const std::string& id, int value, bool valid, std::int64_t time, int loop) {
        return {{"accessorType", 198}, {"id", id}, {"version", 1}, {"value", value}, {"valid", valid}, {"time", time}, {"loop", loop}};
    }
    // The lamp with an on entry at SCHEDULED and an off entry an hour later.
    static Json scheduledLamp(bool scheduleOn = true) {
        // The entries differ in loop, 24 against 12, and in their valid flag, so a test can tell
        // which record a shown value came from.
        return Json::array({namedRelay(LAMP, "Lamp", {{"isScheduleValid", scheduleOn}, {"schedules", {"lamp_on", "lamp_off"}}}),
                            scheduleRecord("lamp_on", 1, true, SCHEDULED, 24),
                            scheduleRecord("lamp_off", 0, false, SCHEDULED + 3600, 12)});
    }
    // Takes the user's way: the relay's settings menu first, then its schedule button. Both panels
    // must finish fading in, and the menu stays open beneath the editor.
    void openRelaySchedule(const std::string& relayId) {
        ScreenRoutes::open(&ScreenRoutes::settingMenuRelay, {{"relayId", relayId}});
        finishFadeIn();
        tapNode(*SettingMenuRelayPanelHandler::singleton()->getInstanceSurface("btnSchedule"));
        finishFadeIn();
    }
    static const std::shared_ptr<ScheduleRelayPanelHandler>& relayEditor() { return ScheduleRelayPanelHandler::singleton(); }
    // The named button must exist and be a movie clip, since the result of the cast is
    // dereferenced.
    std::string caption(const PanelHandler& panel, const char* button) const {
        return captionOf(*std::dynamic_pointer_cast<rt::MovieClip>(panel.getInstanceSurface(button)));
    }
    int state(const PanelHandler& panel, const char* button) const {
        return StateButtonHelper::getState(std::dynamic_pointer_cast<rt::MovieClip>(panel.getInstanceSurface(button)));
    }
    std::shared_ptr<rt::TextField> field(const PanelHandler& panel, const char* name) const {
        return std::dynamic_pointer_cast<rt::TextField>(panel.getInstanceSurface(name));
    }
    void confirm(const PanelHandler& panel) { tapNode(*panel.getInstanceSurface("btnConfirm")); }
    // OK on an editor started with the on entry `open` shows `refusal`, calls
    // nothing and leaves the editor open until Back.
    void expectRefusedOk(const Json& open, const std::string& refusal) {
        int calls = 0;
        // The lambda is stored as the handler's own Callback type before it goes into the start
        // parameters. It refers to the local counter, and the editor is closed again before this
        // helper returns.
        ScheduleRelayPanelHandler::Callback cbSuccess = [&](bool, bool, bool, std::int32_t, std::int32_t, int) { ++calls; };
        relayEditor()->start({{"open", open}, {"cbSuccess", cbSuccess}});
        finishFadeIn();
        confirm(*relayEditor());
        EXPECT_EQ(topDialogText(), refusal);
        tapOk();
        finishFadeOut();
        // The first OK was the editor's and the second the notice's, so after the fade the editor
        // must still be there.
        EXPECT_TRUE(relayEditor()->isActived());
        tapNode(*relayEditor()->getInstanceSurface("btnCancel"));
        finishFadeOut();
        EXPECT_FALSE(relayEditor()->isActived());
        EXPECT_EQ(calls, 0);
    }
};

// The overall switch comes from the relay's isScheduleValid and shows 1, while both entries are
// off because no record enables them. The clock stands at 06:13:20, of which the captions show
// 06:13.
TEST_F(ScheduleEditorsTest, ARelayWithoutRecordsOpensAtThePhonesTimeWithItsOverallEnable) {
    logInWithInstallation(0, Json::array({namedRelay(FAN, "Fan", {{"isScheduleValid", true}})}));
    openRelaySchedule(FAN);
    ASSERT_TRUE(relayEditor()->isActived());
    advance(50);
    for (const char* date : {"btnOpenDate", "btnCloseDate"}) EXPECT_EQ(caption(*relayEditor(), date), "2023-11-15");
    for (const char* time : {"btnOpenTime", "btnCloseTime"}) EXPECT_EQ(caption(*relayEditor(), time), "06:13");
    EXPECT_EQ(state(*relayEditor(), "btnEnable"), 1);
    EXPECT_EQ(state(*relayEditor(), "btnOpenEnable"), 0);
    EXPECT_EQ(state(*relayEditor(), "btnCloseEnable"), 0);
    EXPECT_EQ(field(*relayEditor(), "tfLoop")->text(), "0");
    EXPECT_EQ(textOf(*relayEditor()->panel(), "tfTitle"), "Schedule Setting");
}

TEST_F(ScheduleEditorsTest, ARelayScheduleShowsOnTheGatewaysClockAndGoesBackAsTwoRequests) {
    logInWithInstallation(0, scheduledLamp());
    openRelaySchedule(LAMP);
    advance(50);
    EXPECT_EQ(caption(*relayEditor(), "btnOpenDate"), "2024-03-05");
    EXPECT_EQ(caption(*relayEditor(), "btnOpenTime"), "08:05");
    EXPECT_EQ(caption(*relayEditor(), "btnCloseTime"), "09:05");
    EXPECT_EQ(state(*relayEditor(), "btnOpenEnable"), 1);
    EXPECT_EQ(state(*relayEditor(), "btnCloseEnable"), 0);
    EXPECT_EQ(field(*relayEditor(), "tfLoop")->text(), "12");  // the last record's
    // The off entry starts disabled, so this tap turns it on, and the second request is expected
    // with valid set to true.
    tapNode(*relayEditor()->getInstanceSurface("btnCloseEnable"));
    // The loop field is parsed as a decimal number, so "07" goes out as 7, in both requests.
    field(*relayEditor(), "tfLoop")->setText("07");
    confirm(*relayEditor());
    const auto requests = requestsOf("set_schedule");
    ASSERT_EQ(requests.size(), 2u);
    // The on entry with value 1 is sent first, then the off entry with value 0. The seconds come
    // back unchanged because SCHEDULED and the time an hour later are whole minutes.
    const std::vector<std::tuple<int, bool, std::int64_t>> expected = {{1, true, SCHEDULED}, {0, true, SCHEDULED + 3600}};
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const auto& [value, valid, time] = expected[i];
        EXPECT_EQ(requests[i]["value"], value);
        EXPECT_EQ(requests[i]["valid"], valid);
        EXPECT_EQ(requests[i]["time"], time);
        EXPECT_EQ(requests[i]["enable"], true);
        EXPECT_EQ(requests[i]["loop"], 7);
        EXPECT_EQ(requests[i]["id"], LAMP);
    }
    finishFadeOut();
    EXPECT_FALSE(relayEditor()->isActived());
    EXPECT_TRUE(SettingMenuRelayPanelHandler::singleton()->isActived());
}

TEST_F(ScheduleEditorsTest, AnotherGatewayZoneShowsAnotherClockAndTheSameSecondsGoBack) {
    // The gateway is at -5 while the phone stays at +8, so a clock drawn in the phone's zone would
    // show 08:05 and fail below.
    logInAs("owner", 0, {GROUP}, installation(scheduledLamp()), {{"nodes", {SWITCH}}, {"timezone", -5}});
    openRelaySchedule(LAMP);
    advance(50);
    EXPECT_EQ(caption(*relayEditor(), "btnOpenDate"), "2024-03-04");
    EXPECT_EQ(caption(*relayEditor(), "btnOpenTime"), "19:05");
    // An emptied field counts as loop 0 and does not hold back the requests.
    field(*relayEditor(), "tfLoop")->setText("");
    confirm(*relayEditor());
    const auto requests = requestsOf("set_schedule");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["time"], SCHEDULED);
    EXPECT_EQ(requests[0]["loop"], 0);
}

// The picker takes its start date from the entry, with months counted from 1, so March is 3.
// Confirming without a change leaves the button's date as it was.
TEST_F(ScheduleEditorsTest, TheDatePickerStartsAtTheEntryAndItsDateShowsAtOnce) {
    logInWithInstallation(0, scheduledLamp());
    openRelaySchedule(LAMP);
    tapNode(*relayEditor()->getInstanceSurface("btnOpenDate"));
    finishFadeIn();
    const auto& picker = DatePickerPanelHandler::singleton();
    ASSERT_TRUE(picker->isActived());
    EXPECT_EQ(picker->year(), 2024);
    EXPECT_EQ(picker->month(), 3);
    EXPECT_EQ(picker->day(), 5);
    tapNode(*picker->getInstanceSurface("btnConfirm"));
    finishFadeOut();
    EXPECT_EQ(caption(*relayEditor(), "btnOpenDate"), "2024-03-05");
}

TEST_F(ScheduleEditorsTest, ATimeBeyondTheSecondsFieldIsRefusedAndTheEditorStays) {
    logInWithInstallation();
    // Giving the year is enough, since any moment in 2040 lies beyond the upper limit in January
    // 2038.
    expectRefusedOk({{"year", 2040}}, "The schedule time must lie between 1901-12-13 20:45:52 and 2038-01-19 03:14:07 UTC.");
}

TEST_F(ScheduleEditorsTest, TheDemoAccountsOkIsRefusedAndTheEditorStays) {
    logInWithInstallation(2);
    // The open entry is empty here, so the refusal comes from the account type 2 and not from a
    // time out of range.
    expectRefusedOk(Json::object(), "The demo account can not use function!");
}

TEST_F(ScheduleEditorsTest, April31IsSentAsTheFirstOfMay) {
    logInWithInstallation();
    std::vector<std::int32_t> sent;
    // The editor is started directly with its own callback, so the time is read from the seconds
    // handed over instead of from a request.
    ScheduleScenePanelHandler::Callback cbSuccess = [&](bool, std::int32_t seconds, int) { sent.push_back(seconds); };
    ScheduleScenePanelHandler::singleton()->start(
        {{"open", Json{{"year", 2024}, {"month", 4}, {"day", 31}, {"hour", 10}, {"min", 0}}}, {"cbSuccess", cbSuccess}});
    finishFadeIn();
    confirm(*ScheduleScenePanelHandler::singleton());
    EXPECT_EQ(sent, (std::vector<std::int32_t>{1714528800}));
}

TEST_F(ScheduleEditorsTest, ASceneScheduleIsTakenFromItsLastRecordAndAlwaysSentValidWithValueOne) {
    // The one record has value 0 and valid false, yet its time and loop are shown. The scene's own
    // isScheduleValid is false, so the overall switch starts at 0 and the tap below turns it on.
    logInWithInstallation(0, Json::array({Json{{"accessorType", 199}, {"id", SCENE}, {"version", 1}, {"groupId", GROUP}, {"name", "Evening"},
                                               {"isScheduleValid", false}, {"schedules", {"evening_1"}}},
                                          scheduleRecord("evening_1", 0, false, SCHEDULED, 48)}));
    ScreenRoutes::open(&ScreenRoutes::settingMenuMobileScene, {{"mobileSceneId", std::string(SCENE)}, {"mobileGroupId", std::string(GROUP)}});
    finishFadeIn();
    tapNode(*SettingMenuMobileScenePanelHandler::singleton()->getInstanceSurface("btnSchedule"));
    finishFadeIn();
    const auto& editor = ScheduleScenePanelHandler::singleton();
    ASSERT_TRUE(editor->isActived());
    advance(50);
    EXPECT_EQ(caption(*editor, "btnOpenTime"), "08:05");
    EXPECT_EQ(state(*editor, "btnEnable"), 0);
    EXPECT_EQ(textOf(*editor->panel(), "tfInfoOpen"), "Start");
    tapNode(*editor->getInstanceSurface("btnEnable"));
    confirm(*editor);
    const auto requests = requestsOf("set_schedule");
    ASSERT_EQ(requests.size(), 1u);
    // The request says valid true and value 1 whatever the record held, while time and loop are
    // the record's. The keys listed here are the ones compared, so the message may carry others.
    const Json expected = {{"enable", true}, {"valid", true}, {"time", SCHEDULED}, {"loop", 48}, {"id", SCENE}, {"value", 1}};
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(requests[0][key], value) << key;
}

}  // namespace
}  // namespace hovrel::testing
