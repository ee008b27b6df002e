// The status popups, the message log with the alarm record, family status and
// the operation log against the development server, reached from the login
// as a person reaches them.

#include "app/dialogs/confirm_panel_handler.h"
#include "app/screens/home/group_manager_ovane_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/logs/log_mobile_group_panel_handler.h"
#include "app/screens/logs/notification_alarm_panel_handler.h"
#include "app/screens/logs/notification_alarm_scroll_handler.h"
#include "app/screens/logs/notification_log_panel_handler.h"
#include "app/screens/logs/system_log_panel_handler.h"
#include "app/screens/settings/menu_button_item_handler.h"
#include "app/screens/settings/system_setting_panel_handler.h"
#include "app/screens/settings/system_setting_scroll_handler.h"
#include "app/screens/trace/trace_panel_handler.h"
#include "app/screens/trace/trace_scroll_handler.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/scroll/scroll_item_handler.h"
#include "runtime/display/movie_clip.h"
#include "screen_end_to_end_test.h"
#include "support/dev_server_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

// Follows the status popup, the message log with its alarm record, family status and the operation
// log from login to the finished screen. Changes from outside are made through the server's
// control channel, and the tests then wait until the open screen shows them. Expected row counts
// are worked out from a count taken just before, where a new day adds a header as well as an
// entry. Requests are checked where a tap should reach the server.
constexpr const char* OWNER_GATEWAY = "00:12:4B:00:0A:1B:2C:01";
constexpr const char* OVANE_GATEWAY = "00:12:4B:00:0A:1B:2C:02";
constexpr const char* OVANE_HALL_SWITCH = "00:12:4B:00:1A:00:01:02";

class LogsEndToEndTest : public ScreenEndToEndTest {
protected:
    std::shared_ptr<rt::DisplayObjectContainer> listOf(const PanelHandler& panel, const char* name) const {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel.getInstanceSurface(name));
    }
    // The texts that a day-grouped list shows, top first: "= date" for a
    // header, "time name" for an entry (of the rows that have their clip).
    static std::vector<std::string> dayRows(const ScrollHandler& list) {
        std::vector<std::string> rows;
        for (const auto& item : list.items()) {
            // Items without a clip are left out, so the result holds what is shown and can be
            // shorter than the list.
            auto clip = item->getSurface();
            if (!clip) continue;
            // Only a header has a tfDate child, and that decides the form: "= 2025-12-17" for a
            // header, "19:00 Hall switch" with its further lines for an entry.
            rows.push_back(clip->getChildByName("tfDate") ? "= " + textOf(*clip, "tfDate")
                                                          : textOf(*clip, "tfTime") + " " + textOf(*clip, "tfName"));
        }
        return rows;
    }
    // Matches a part of the text and gives the first such row, or null when no message contains
    // it.
    std::shared_ptr<rt::MovieClip> messageRowWith(const std::string& text) {
        const auto rows = listItems(NotificationLogPanelHandler::singleton()->list());
        auto found = std::find_if(rows.begin(), rows.end(),
                                  [&](const auto& row) { return textOf(*row, "tfInfo").find(text) != std::string::npos; });
        return found == rows.end() ? nullptr : *found;
    }
};

TEST_F(LogsEndToEndTest, ADoubleTapOnAnAreaRowShowsItsStatusPopup) {
    ASSERT_TRUE(logInAs("owner", "owner123"));
    const auto rows = listItems(listOf(*GroupManagerPanelHandler::singleton(), "groupList"));
    ASSERT_FALSE(rows.empty());
    auto setting = rows.front()->getChildByName("btnSetting");
    // The first tap goes straight to the pointer and is followed by just 60 ms of events, so that
    // the second comes soon enough to make a double tap.
    pointer->tap(*setting);
    runUntil([] { return false; }, 60);
    tap(*setting);
    const auto& popup = LogMobileGroupPanelHandler::singleton();
    // The popup can be active before its text has arrived, so both are awaited.
    ASSERT_TRUE(runUntil([&] { return popup->isActived() && !popup->contentText().empty(); }));
    EXPECT_EQ(popup->titleText(), "Living room Status");
    EXPECT_NE(popup->contentText().find("Current Status:on"), std::string::npos) << popup->contentText();
    tapChild(*popup, "btnConfirm");
    EXPECT_FALSE(popup->isActived());
}

TEST_F(LogsEndToEndTest, TheMessageLogReadsTheMessagesAndItsAlarmRecordActsOnTheAlarm) {
    ASSERT_TRUE(logInAs("owner", "owner123"));
    const auto& home = GroupManagerPanelHandler::singleton();
    auto mail = std::dynamic_pointer_cast<rt::MovieClip>(home->getInstanceSurface("btnNotification"));
    // State 1 of the button stands for unread messages and 0 for none; the count comes with data
    // from the server, hence the wait.
    ASSERT_TRUE(runUntil([&] { return StateButtonHelper::getState(mail) == 1; })) << "unread messages at the start";

    tap(*mail);
    const auto& log = NotificationLogPanelHandler::singleton();
    ASSERT_TRUE(log->isActived());
    // Opening the log is itself what marks the messages as read, with a single request.
    EXPECT_EQ(requestsOf("read_notification").size(), 1u);
    ASSERT_TRUE(runUntil([&] { return StateButtonHelper::getState(mail) == 0; })) << "the unread count goes to zero";
    const auto rows = listItems(log->list());
    ASSERT_GE(rows.size(), 8u);
    EXPECT_EQ(textOf(*rows.front(), "tfDate"), "2025-12-18\n01:33:20") << "newest first";

    auto alarmRow = messageRowWith("moving in Hall presence switch");
    ASSERT_TRUE(alarmRow);
    tap(*alarmRow);
    const auto& alarm = NotificationAlarmPanelHandler::singleton();
    ASSERT_TRUE(alarm->isActived());
    // Five hits on two days make seven rows, since each day has its own header; within a day the
    // latest is on top.
    EXPECT_EQ(dayRows(*alarm->list()),
              (std::vector<std::string>{"= 2025-12-18", "03:23 Hall presence switch", "01:06 Hall presence switch",
                                        "00:12 Hall presence switch", "= 2025-12-17", "23:55 Hall presence switch",
                                        "23:48 Hall presence switch"}));

    control().command({{"command", "alarm_hit"}, {"alarmId", std::string(OWNER_GATEWAY) + "_alarm_1"},
                       {"nodeId", "00:12:4B:00:1A:00:00:05"}});
    // The hit falls on a day not yet listed, so it adds a header and an entry: 7 + 2 = 9.
    EXPECT_TRUE(runUntil([&] { return dayRows(*alarm->list()).size() == 9; })) << "a new hit comes in on its own day";

    tapChild(*alarm, "btnBeeBlink");
    tapChild(*alarm, "btnRelayBlink");
    ASSERT_EQ(requestsOf("blink_bee").size(), 1u);
    EXPECT_EQ(requestsOf("blink_bee").front()["enable"], true);
    ASSERT_EQ(requestsOf("blink_relay").size(), 1u);
    // The button follows the alarm record and not the tap, so its state changes only when the
    // server's answer is in.
    EXPECT_TRUE(runUntil([&] {
        return std::dynamic_pointer_cast<ButtonHandler>(alarm->getComponent("btnBeeBlink"))->state() == 1;
    })) << "the record that comes back says the buzzer runs";

    tapChild(*alarm, "btnAlarmCancel");
    ASSERT_TRUE(runUntil([&] { return topDialog() != nullptr; }));
    EXPECT_EQ(topDialog()->info(), "Operation succeed！");
    EXPECT_EQ(requestsOf("alarm_cancel").size(), 1u);
    tapOk();
    EXPECT_TRUE(runUntil([&] {
        return std::dynamic_pointer_cast<ButtonHandler>(alarm->getComponent("btnBeeBlink"))->state() == 0;
    })) << "the cancel stops the buzzer";
}

TEST_F(LogsEndToEndTest, ANewMessageRaisesTheUnreadCountAndShowsAtTheNextOpening) {
    ASSERT_TRUE(logInAs("ovane", "ovane123"));
    const auto& home = GroupManagerOvanePanelHandler::singleton();
    tapChild(*home, "btnNotification");
    const auto& log = NotificationLogPanelHandler::singleton();
    // The mark has to be cleared first; otherwise state 1 below could still come from the old
    // messages.
    ASSERT_TRUE(runUntil([&] { return home->notificationButton()->state() == 0; }));
    // The log is closed before the message is sent, so the extra row has to appear when it is
    // opened again.
    const std::size_t before = listItems(log->list()).size();
    tapChild(*log, "btnReturn");

    control().command({{"command", "message"}, {"account", "ovane"}, {"type", "switch_offline"},
                       {"content", {{"nodeName", "Study switch"}}}});
    ASSERT_TRUE(runUntil([&] { return home->notificationButton()->state() == 1; }));
    tapChild(*home, "btnNotification");
    ASSERT_TRUE(runUntil([&] { return listItems(log->list()).size() == before + 1; }));
    EXPECT_EQ(textOf(*listItems(log->list()).front(), "tfInfo"), "“Study switch”'s switch is offline.");
}

TEST_F(LogsEndToEndTest, FamilyStatusFollowsANewStayOnCurrentButNotOnHistory) {
    ASSERT_TRUE(logInAs("ovane", "ovane123"));
    tapChild(*GroupManagerOvanePanelHandler::singleton(), "btnTrace");
    const auto& trace = TracePanelHandler::singleton();
    ASSERT_TRUE(trace->isActived());
    // A copy of the rows as they are now, which the later comparisons use while the list itself
    // changes.
    const auto shown = dayRows(*trace->list());
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], "= 2025-12-17");
    EXPECT_EQ(shown[1], "19:00 Hall switch\nTime:75 Minutes");

    // The delay is in seconds, while the screen shows minutes: 300 becomes "Time:5 Minutes".
    const auto stay = [&](int delay) {
        control().command({{"command", "stay"}, {"gateway", OVANE_GATEWAY}, {"nodeId", OVANE_HALL_SWITCH}, {"delay", delay}});
    };
    stay(300);
    ASSERT_TRUE(runUntil([&] {
        const auto rows = dayRows(*trace->list());
        // The new day brings a header at index 0 and the stay at index 1, hence two rows more. The
        // size is tested first, so that rows[1] is read only when it exists.
        return rows.size() == shown.size() + 2 && rows[1].find("Time:5 Minutes") != std::string::npos;
    })) << "a stay of today, under a header of its own";

    tapChild(*trace, TracePanelHandler::TAB_HISTORY);
    const std::size_t held = dayRows(*trace->list()).size();
    stay(600);
    // No change is expected, so there is no condition to wait for; events get time to run, and
    // then the count must still be the same.
    settle();
    EXPECT_EQ(dayRows(*trace->list()).size(), held) << "History holds still";
    tapChild(*trace, TracePanelHandler::TAB_CURRENT);
    // One row more is enough this time, because the header for today is already there from the
    // first stay. This also shows that the stay held back on History was not lost.
    EXPECT_TRUE(runUntil([&] { return dayRows(*trace->list()).size() == held + 1; }));
}

TEST_F(LogsEndToEndTest, TheSettingsMenuOpensTheOperationLogWithTheEntriesNewestFirst) {
    ASSERT_TRUE(logInAs("owner", "owner123"));
    tapChild(*GroupManagerPanelHandler::singleton(), "btnSetting");
    const auto& menu = SystemSettingPanelHandler::singleton();
    std::shared_ptr<rt::DisplayObject> row;
    // The button is searched for at each poll, as the menu's rows may still be coming in; the wait
    // ends only when the menu is active too.
    ASSERT_TRUE(runUntil([&] {
        for (const auto& item : menu->list()->items()) {
            auto button = item->getInstanceSurface(MenuButtonItemHandler::BUTTON);
            if (button && textOf(*button, "tfCaption") == "Operation Log") row = button;
        }
        return menu->isActived() && row != nullptr;
    }));
    settle();
    tap(*row);
    const auto& screen = SystemLogPanelHandler::singleton();
    // Waits for a good number of entries and not just the first, so that the checks on the last
    // row and on the order see a filled list.
    ASSERT_TRUE(runUntil([&] { return screen->isActived() && listItems(screen->list()).size() >= 30; }));
    const auto rows = listItems(screen->list());
    EXPECT_EQ(textOf(*rows.front(), "tfInfo"), "Unlock succeeds.");
    EXPECT_EQ(textOf(*rows.front(), "tfSource"), "Network");
    EXPECT_EQ(textOf(*rows.back(), "tfInfo"), "The gateway is online.");
    // Compares each row with the one above it, as text, which agrees with time order for dates
    // written year first. Equal dates are allowed.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GE(textOf(*rows[i - 1], "tfDate"), textOf(*rows[i], "tfDate")) << "row " << i;
}

}  // namespace
}  // namespace hovrel::testing
