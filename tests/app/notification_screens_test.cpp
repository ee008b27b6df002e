/*
 * Exercises the message log and the alarm record that opens from it. The server's side is played
 * by records: an index that names the messages, the messages themselves, alarms with their hits,
 * and the gateway's alarm action record. The log sorts and translates the messages and reports
 * them as read, and a tap on an alarm message passes its alarm and account to the second screen.
 * There the cancel and blink buttons work just for the account's own alarms, and what they finally
 * show or report depends on the server's answer.
 */
#include "record_screen_fixture.h"

#include "app/dialogs/help_panel_handler.h"
#include "app/objects/notification.h"
#include "framework/ao/accessor_factory.h"
#include "app/screens/logs/logs_routes.h"
#include "app/screens/logs/notification_alarm_panel_handler.h"
#include "app/screens/logs/notification_alarm_scroll_handler.h"
#include "app/screens/logs/notification_log_item.h"
#include "app/screens/logs/notification_log_panel_handler.h"
#include "app/screens/screen_routes.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

class NotificationScreensTest : public RecordScreenTest {
protected:
    static Json index(const std::vector<std::string>& ids, int unread = 0, int version = 1) {
        // The ids are stored in the order given, which need not be the order shown, since the log
        // sorts by the messages' times.
        return {{"accessorType", 134}, {"id", "owner_notifications"}, {"version", version}, {"accountId", "owner"},
                {"unread", unread}, {"logs", ids}};
    }
    static Json message(const std::string& id, const std::string& type, std::int64_t time, Json content,
                        const std::string& account = "owner") {
        // The account belongs to the message and may differ from the one logged in, which is how
        // the tests make another account's alarm.
        return {{"accessorType", 140}, {"id", id}, {"version", 1}, {"accountId", account}, {"type", type},
                {"time", time}, {"content", std::move(content)}};
    }
    static Json alarmAction(bool bee, bool relay, int version) {
        // The id is built from GATEWAY, which ties the record to the account's own gateway. A
        // record under another id is not the one the screen shows.
        return {{"accessorType", 221}, {"id", std::string(GATEWAY) + "_alarm_action"}, {"version", version},
                {"isBeeBlink", bee}, {"isRelayBlink", relay}};
    }
    const std::shared_ptr<NotificationLogPanelHandler>& log() const { return NotificationLogPanelHandler::singleton(); }
    const std::shared_ptr<NotificationAlarmPanelHandler>& alarmScreen() const {
        return NotificationAlarmPanelHandler::singleton();
    }
    void openLog() {
        log()->start();
        finishFadeIn();
    }
    // Each row becomes one string, its three texts joined with " | ".
    std::vector<std::string> logRows() { return panelRows(log()->list(), {"tfDate", "tfAccount", "tfInfo"}); }
    std::shared_ptr<rt::MovieClip> alarmClip(const char* child) const {
        // The clip is what gets tapped and carries the caption; alarmButton() gives the handler of
        // the same child, which knows the state and whether it is enabled. Both give null if the
        // child is of another kind.
        return std::dynamic_pointer_cast<rt::MovieClip>(alarmScreen()->getInstanceSurface(child));
    }
    std::shared_ptr<ButtonHandler> alarmButton(const char* child) const {
        return std::dynamic_pointer_cast<ButtonHandler>(alarmScreen()->getComponent(child));
    }
    int count(const std::string& opcode) {
        int n = 0;
        // Counts over everything in sent(), so a test that opens the log twice expects 2.
        for (const auto& request : sent()) n += request.message.value("opcode", "") == opcode;
        return n;
    }
    void tap(const rt::DisplayObject& node) {
        pointer.tap(node);
        // Lets time pass so that what the tap set off has run before the next check or tap.
        advance(250);
    }
};

TEST_F(NotificationScreensTest, TheLogListsTheMessagesNewestFirstWithTheirTextsAndSaysTheyWereRead) {
    logInAs("owner", 0, Json::array(),
            {index({"m_old", "m_new", "m_missing", "m_unknown"}, 2),
             message("m_old", "device_status", serverAt(2026, 1, 5, 9, 7, 3),
                     {{"deviceName", "device_unknown"}, {"status", "device_state_1"}, {"source", "source_2"}}),
             message("m_new", "leave_home_alarm", serverAt(2026, 1, 6, 22, 0),
                     {{"monitor_name", "Hall switch"}, {"alarmId", "alarm_1"}}, "ovane"),
             message("m_unknown", "brand_new", serverAt(2026, 1, 1, 0, 0), Json::object())});
    openLog();
    // One request covers the whole log, although the index counts two unread messages.
    EXPECT_EQ(count("read_notification"), 1);
    // The index names four messages but m_missing has no record and gets no row. The newest comes
    // first although m_old leads the index. The unknown type brand_new falls back to its bare
    // language key, "notify_body_" plus the type.
    EXPECT_EQ(logRows(), (std::vector<std::string>{
                             "2026-01-06\n22:00:00 | ovane | There is someone is moving in Hall switch",
                             "2026-01-05\n09:07:03 | owner | Device “unnamed” turn on via Local.",
                             "2026-01-01\n00:00:00 | owner | notify_body_brand_new",
                         }));
    auto title = std::dynamic_pointer_cast<rt::TextField>(log()->getInstanceSurface("tfTitle"));
    EXPECT_EQ(title->text(), "Message");

    log()->close();
    finishFadeOut();
    openLog();
    EXPECT_EQ(count("read_notification"), 2) << "every opening";
    // Opening again must rebuild the rows and not append to them: three, not six.
    EXPECT_EQ(logRows().size(), 3u) << "each message once";
}

TEST_F(NotificationScreensTest, AMessagesContentShowsTranslatedWhereItIsALanguageKeyAndAsItStandsElse) {
    logInAs("owner", 0, Json::array());
    struct Case {
        const char* type;
        Json content;
        const char* expected;
    };
    // "Hall switch" is no language key and stays as it is, while "device_unknown" is one and
    // becomes "unnamed". The number 42 covers a value that is not a string, and the last case a
    // text that needs no content at all.
    const std::vector<Case> cases = {
        {"leave_home_alarm", {{"monitor_name", "Hall switch"}}, "There is someone is moving in Hall switch"},
        {"leave_home_alarm", {{"monitor_name", "device_unknown"}}, "There is someone is moving in unnamed"},
        {"socket_online", {{"nodeName", 42}}, "“42” is online!"},
        {"multicast", {{"body", "Hello"}}, "Hello"},
        {"gateway_offline", Json::object(), "Gateway can't connect with the internet."},
    };
    int version = 0;
    for (const Case& c : cases) {
        Json received = message("m_text", c.type, serverAt(2026, 7, 8, 5, 6, 7), c.content);
        // The cases share one id, so each record gets a higher version than the one before it.
        received["version"] = ++version;
        auto record = std::dynamic_pointer_cast<Notification>(AccessorFactory::singleton().deserialize(received));
        ASSERT_TRUE(record);
        EXPECT_EQ(NotificationLogItem::info(*record), c.expected) << c.type;
    }
}

TEST_F(NotificationScreensTest, AnAlarmMessageOpensItsRecordForItsAccountAndOnlyTheOwnAlarmsActionsWork) {
    logInAs("owner", 0, Json::array(),
            {index({"m_own", "m_other", "m_plain"}),
             message("m_own", "leave_home_alarm", serverAt(2026, 1, 6, 22, 0), {{"monitor_name", "Hall"}, {"alarmId", "alarm_own"}}),
             message("m_other", "leave_home_alarm", serverAt(2026, 1, 5, 22, 0),
                     {{"monitor_name", "Hall"}, {"alarmId", "alarm_other"}}, "ovane"),
             message("m_plain", "login", serverAt(2026, 1, 4, 22, 0), Json::object()),
             node("node_hall", "Hall"), hit("hit_1", "node_hall", serverAt(2026, 1, 5, 21, 59)),
             alarm("alarm_own", {}), alarm("alarm_other", {"hit_1"}), alarmAction(false, false, 1)});
    openLog();
    // The rows are fetched by index below, so the delayed sort must have run first.
    advance(ScrollPanelHelper::SORT_DELAY_MS + 50);
    // Counted from the newest: 0 is the own alarm of 6 January, 1 the other account's of 5
    // January, 2 the plain login message.
    auto rowAt = [&](int i) { return std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(log()->list(), i)); };

    tap(*rowAt(2));  // the plain message takes no taps
    EXPECT_FALSE(alarmScreen()->isActived());

    tap(*rowAt(1));
    finishFadeIn();
    ASSERT_TRUE(alarmScreen()->isActived());
    auto account = std::dynamic_pointer_cast<rt::TextField>(alarmScreen()->getInstanceSurface("tfAccountInfo"));
    EXPECT_EQ(account->text(), "Account:ovane");
    // A row with the day comes first, then the hit with its time and the name of the node it
    // refers to.
    EXPECT_EQ(rowsOf(*alarmScreen()->list()), (std::vector<std::string>{"= 2026-01-05", "21:59 Hall"}));
    // Taken after the screen has opened, so that the requests of the opening itself are not
    // counted.
    const std::size_t before = sent().size();
    for (const char* button : {"btnAlarmCancel", "btnBeeBlink", "btnRelayBlink"}) {
        EXPECT_FALSE(alarmButton(button)->isEnabled()) << button;
        // Tapped even though it is disabled, to show that the tap has no effect and not merely
        // that the flag is set.
        tap(*alarmClip(button));
    }
    EXPECT_EQ(sent().size(), before) << "another account's alarm: the actions send nothing";

    alarmScreen()->close();
    finishFadeOut();
    EXPECT_TRUE(log()->isActived()) << "the log stays open beneath";
    tap(*rowAt(0));
    finishFadeIn();
    // The same text field as before: the screen is reused for the second alarm, so its old
    // contents must be replaced.
    EXPECT_EQ(account->text(), "Account:owner");
    for (const char* button : {"btnAlarmCancel", "btnBeeBlink", "btnRelayBlink"})
        EXPECT_TRUE(alarmButton(button)->isEnabled()) << button;
    // alarm_own has no hits, so a row here could only be left over from alarm_other.
    EXPECT_TRUE(rowsOf(*alarmScreen()->list()).empty()) << "only the second alarm's hits";
}

TEST_F(NotificationScreensTest, BlinkButtonsFlipAtOnceAndThenShowTheRecordThatComesBack) {
    logInAs("owner", 0, Json::array(), {alarm("alarm_1", {}), alarmAction(false, true, 1)});
    alarmScreen()->start({{"alarmId", "alarm_1"}, {"accountId", "owner"}});
    finishFadeIn();
    auto bee = alarmButton("btnBeeBlink");
    auto relay = alarmButton("btnRelayBlink");
    // The first states come from the stored action record, where the bee is off and the relay on.
    EXPECT_EQ(bee->state(), 0);
    EXPECT_EQ(relay->state(), 1);
    // The captions are drawn a moment after the state is set, so they are read after a short wait.
    advance(50);
    EXPECT_EQ(captionOf(*alarmClip("btnBeeBlink")), "Di-Sound");
    EXPECT_EQ(captionOf(*alarmClip("btnRelayBlink")), "Stop");

    tap(*alarmClip("btnBeeBlink"));
    EXPECT_EQ(bee->state(), 1) << "at once";
    EXPECT_EQ(lastSent().message["opcode"], "blink_bee");
    EXPECT_EQ(lastSent().message["enable"], true);
    tap(*alarmClip("btnRelayBlink"));
    EXPECT_EQ(lastSent().message["opcode"], "blink_relay");
    // The relay was blinking, so its tap asks to stop; the bee was off, so its tap asked to start.
    EXPECT_EQ(lastSent().message["enable"], false);

    // The tap had set the bee to 1, but this newer record says off, and the button follows it.
    receive(alarmAction(false, false, 2));
    EXPECT_EQ(bee->state(), 0) << "the record that comes back wins";
    receive({{"accessorType", 221}, {"id", "another_alarm_action"}, {"version", 1}, {"isBeeBlink", true}});
    // The record received says true but belongs to another id. Taking the value from the update
    // itself would have switched the button on.
    EXPECT_EQ(bee->state(), 0) << "any AlarmAction update reads the own gateway's record again";
}

TEST_F(NotificationScreensTest, TheCancelIsReportedDoneOnlyWhenTheServerSaidSo) {
    logInAs("owner", 0, Json::array(), {alarm("alarm_1", {}), alarmAction(false, false, 1)});
    alarmScreen()->start({{"alarmId", "alarm_1"}, {"accountId", "owner"}});
    finishFadeIn();
    tap(*alarmClip("btnAlarmCancel"));
    // Copied, since its seq is needed for the answer further down.
    const ApiRequest cancel = lastSent();
    EXPECT_EQ(cancel.message["opcode"], "alarm_cancel");
    EXPECT_EQ(cancel.message["result"], true) << "sent with a callback";
    EXPECT_TRUE(dialogs().empty()) << "nothing before the answer";
    // Code 0 reports success, and the seq links the answer to the cancel request.
    answerResult(cancel.message["seq"].get<int>(), 0, {{"objects", Json::array()}});
    advance(50);
    EXPECT_EQ(topDialogText(), "Operation succeed！");
    // The success dialog must be gone before the second attempt, or the count of one dialog below
    // would include it.
    tapOk();
    finishFadeOut();

    tap(*alarmClip("btnAlarmCancel"));
    // A result other than 0 is a failure: a dialog still appears, but with another text.
    answerResult(lastSent().message["seq"].get<int>(), -5);
    advance(50);
    EXPECT_EQ(dialogs().size(), 1u);
    EXPECT_NE(topDialogText(), "Operation succeed！");
}

TEST_F(NotificationScreensTest, TheLogOpensThroughItsRouteAndTheAlarmRecordHasItsHelpAndTitle) {
    // Installs the routes of the log screens before the one for the notification log is opened
    // through ScreenRoutes.
    installLogsRoutes();
    logInAs("owner", 0, Json::array(), {index({}), alarm("alarm_1", {})});
    ASSERT_TRUE(ScreenRoutes::open(&ScreenRoutes::notificationLog));
    finishFadeIn();
    EXPECT_TRUE(log()->isActived());
    EXPECT_TRUE(logRows().empty());
    EXPECT_EQ(count("read_notification"), 1) << "also for an empty log";

    // Started directly, without a message to tap, because the log is empty here.
    alarmScreen()->start({{"alarmId", "alarm_1"}, {"accountId", "owner"}});
    finishFadeIn();
    auto title = std::dynamic_pointer_cast<rt::TextField>(alarmScreen()->getInstanceSurface("tfTitle"));
    EXPECT_EQ(title->text(), "IR Detect Record");
    tap(*alarmScreen()->getInstanceSurface("btnHelp"));
    EXPECT_TRUE(HelpPanelHandler::singleton()->isActived());
}

}  // namespace
}  // namespace hovrel::testing
