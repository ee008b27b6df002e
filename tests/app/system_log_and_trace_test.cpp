/*
 * Drives the operation log and the trace list with records from the gateway and compares the rows
 * they show. For both, an index record names entries by id and the entries come as records of
 * their own; a row needs the two together. The panels are singletons that live on between
 * openings, so the tests also reopen them to see what is carried over: the log must not double its
 * rows, while the trace list keeps its chosen tab and the snapshot taken for History.
 */
#include "record_screen_fixture.h"

#include "app/screens/logs/logs_routes.h"
#include "app/screens/logs/system_log_panel_handler.h"
#include "app/screens/screen_routes.h"
#include "app/screens/trace/trace_panel_handler.h"
#include "app/screens/trace/trace_routes.h"
#include "app/screens/trace/trace_scroll_handler.h"
#include "framework/ui/components/radio_handler.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

class SystemLogTest : public RecordScreenTest {
protected:
    static Json logs(const std::vector<std::string>& ids) {
        return {{"accessorType", 133}, {"id", std::string(GATEWAY) + "_logs"}, {"version", 1}, {"logs", ids}};
    }
    static Json entry(const std::string& id, const std::string& type, std::int64_t time, int source, Json content) {
        Json record = {{"accessorType", 132}, {"id", id}, {"version", 1}, {"type", type}, {"time", time}, {"source", source}};
        // A null content leaves the field out, which is not the same as an empty object. The row
        // of such an entry shows its text with the bare placeholder names, as e_bare does with
        // "name" and "value".
        if (!content.is_null()) record["content"] = std::move(content);
        return record;
    }
    const std::shared_ptr<SystemLogPanelHandler>& screen() const { return SystemLogPanelHandler::singleton(); }
    std::vector<std::string> rows() { return panelRows(screen()->list(), {"tfDate", "tfInfo", "tfSource"}); }
};

TEST_F(SystemLogTest, EntriesStandNewestFirstWithTheirTextsAndSources) {
    installLogsRoutes();
    // The ids are not in order of time, so the rows must be sorted by the entries' own times. No
    // record comes for e_gone, hence six ids give five rows. An unknown type falls back to its
    // text key and source 9 to "source_9".
    logInAs("owner", 0, Json::array(),
            {logs({"e_early", "e_late", "e_gone", "e_yesterday", "e_bare", "e_odd"}),
             entry("e_early", "relay_operate", serverAt(2026, 2, 2, 9, 59, 59), 2, {{"name", "device_unknown"}, {"value", 1}}),
             entry("e_late", "rename_relay", serverAt(2026, 2, 2, 10, 0, 5), 1, {{"oldName", "Lamp"}, {"newName", "Desk"}}),
             entry("e_yesterday", "gateway_online", serverAt(2026, 2, 1, 23, 0, 0), 0, Json::object()),
             entry("e_bare", "relay_operate", serverAt(2026, 1, 30, 8, 0, 0), 3, nullptr),
             entry("e_odd", "unheard_of", serverAt(2026, 1, 29, 8, 0, 0), 9, Json::object())});
    ASSERT_TRUE(ScreenRoutes::open(&ScreenRoutes::systemLog));
    finishFadeIn();
    EXPECT_EQ(rows(), (std::vector<std::string>{
                          "2026-02-02\n10:00:05 | Device “Lamp” rename to “Desk”。 | Network",
                          "2026-02-02\n09:59:59 | Switch“unnamed” turn 1. | Local",
                          "2026-02-01\n23:00:00 | The gateway is online. | Other",
                          "2026-01-30\n08:00:00 | Switch“name” turn value. | Schedule",
                          "2026-01-29\n08:00:00 | system_log_unheard_of | source_9",
                      }));
    auto title = std::dynamic_pointer_cast<rt::TextField>(screen()->getInstanceSurface("tfTitle"));
    EXPECT_EQ(title->text(), "Operation Log");
}

TEST_F(SystemLogTest, ReopeningQuicklyShowsEachEntryOnceAndAnEmptyIndexNothing) {
    logInAs("owner", 0, Json::array(), {logs({"e_1"})});
    // The entry is still missing at both starts. If the first opening went on waiting for it after
    // close(), its arrival below would add a second row.
    screen()->start();
    screen()->close();
    screen()->start();  // before the first fade-out ended
    finishFadeIn();
    serveReads(Json::array({entry("e_1", "gateway_online", serverAt(2026, 2, 1, 23, 0, 0), 0, Json::object())}));
    EXPECT_EQ(rows().size(), 1u);

    receive(with(logs({}), {{"version", 2}}));
    // No close() comes before this start, so it meets a panel that is already open.
    screen()->start();
    finishFadeIn();
    EXPECT_TRUE(rows().empty());
}

class TraceTest : public RecordScreenTest {
protected:
    static constexpr const char* HALL = "node_hall";

    static Json stays(const std::vector<std::string>& ids, int version = 1) {
        // The tests raise the version with each change, so that the new index replaces the one
        // held.
        return {{"accessorType", 220}, {"id", std::string(GATEWAY) + "_ir_standovers"}, {"version", version}, {"list", ids}};
    }
    // The delay is in seconds and the row shows whole minutes, rounded down: 45 * 60 + 59 = 2759
    // gives 45, and 59 gives 0.
    static Json stay(const std::string& id, std::int64_t time, int delay, const std::string& nodeId = HALL) {
        return {{"accessorType", 219}, {"id", id}, {"version", 1}, {"nodeId", nodeId}, {"time", time}, {"delay", delay}};
    }
    const std::shared_ptr<TracePanelHandler>& screen() const { return TracePanelHandler::singleton(); }
    void open() {
        screen()->start();
        finishFadeIn();
    }
    // Waits for the fade-out, so that a later open() starts from a panel that has gone, unlike the
    // quick reopening in the log test.
    void close() {
        screen()->close();
        finishFadeOut();
    }
    void tapTab(const char* tab) {
        pointer.tap(*screen()->getInstanceSurface(tab));
        advance(250);
    }
    // Day headers count as rows and begin with "= ", so a single stay makes two rows.
    std::vector<std::string> rows() { return rowsOf(*screen()->list()); }
};

TEST_F(TraceTest, StaysStandByDayWithTheSwitchsNameAndWholeMinutes) {
    installTraceRoutes();
    logInAs("ovane", 1, Json::array(),
            {node(HALL, "device_unknown"), stays({"s_1", "s_2", "s_3"}),
             stay("s_1", serverAt(2026, 1, 31, 22, 0), 59), stay("s_2", serverAt(2026, 2, 1, 1, 0), 45 * 60 + 59),
             stay("s_3", serverAt(2026, 2, 1, 7, 30), 3600)});
    ASSERT_TRUE(ScreenRoutes::open(&ScreenRoutes::trace));
    finishFadeIn();
    // Days and the stays within them both run newest first: 07:30 stands above 01:00. The name
    // "device_unknown" is shown unchanged, whereas the log writes "unnamed" for it.
    EXPECT_EQ(rows(), (std::vector<std::string>{"= 2026-02-01", "07:30 device_unknown\nTime:60 Minutes",
                                                "01:00 device_unknown\nTime:45 Minutes", "= 2026-01-31",
                                                "22:00 device_unknown\nTime:0 Minutes"}))
        << "the name as it stands";
    EXPECT_EQ(screen()->tabs()->checkedInstance(), TracePanelHandler::TAB_CURRENT);
}

TEST_F(TraceTest, CurrentFollowsNewStaysAndHistoryHoldsItsSnapshotAcrossOpenings) {
    // Each stay falls on a day of its own and brings a header along, so one, two and three listed
    // stays make 2, 4 and 6 rows. The three stay records are there from the start; the index alone
    // decides which are shown.
    logInAs("ovane", 1, Json::array(),
            {node(HALL, "Hall"), stays({"s_1"}), stay("s_1", serverAt(2026, 3, 1, 8, 0), 600),
             stay("s_2", serverAt(2026, 3, 2, 9, 0), 600), stay("s_3", serverAt(2026, 3, 3, 9, 0), 600)});
    open();
    EXPECT_EQ(rows().size(), 2u);
    receive(stays({"s_1", "s_2"}, 2));
    EXPECT_EQ(rows().size(), 4u) << "Current follows";

    // Choosing History freezes the four rows Current showed at that moment and locks the list.
    tapTab(TracePanelHandler::TAB_HISTORY);
    EXPECT_TRUE(screen()->list()->locked());
    // The index is taken in although History does not show it; that is why Current has six rows
    // later without a further message.
    receive(stays({"s_1", "s_2", "s_3"}, 3));
    EXPECT_EQ(rows().size(), 4u) << "History holds still";
    close();
    open();
    EXPECT_EQ(rows().size(), 4u) << "the same snapshot after reopening";
    EXPECT_EQ(screen()->tabs()->checkedInstance(), TracePanelHandler::TAB_HISTORY);

    tapTab(TracePanelHandler::TAB_CURRENT);
    EXPECT_EQ(rows().size(), 6u) << "Current shows what History held back";
    receive(stays({}, 4));
    EXPECT_TRUE(rows().empty()) << "an empty list: not even a header";
}

TEST_F(TraceTest, WithoutTheStaysRecordTheListIsEmptied) {
    logInAs("ovane", 1, Json::array(), {node(HALL, "Hall"), stays({"s_1"}), stay("s_1", serverAt(2026, 3, 1, 8, 0), 600)});
    open();
    EXPECT_EQ(rows().size(), 2u);
    // The erased record still lists s_1 and the stay itself is untouched, so the mark alone has to
    // empty the list.
    receive(with(stays({"s_1"}, 2), {{"erased", true}}));
    EXPECT_TRUE(rows().empty());
}

}  // namespace
}  // namespace hovrel::testing
