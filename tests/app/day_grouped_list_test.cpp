/*
 * Checks how an alarm's hits are listed under day headers, from the sort keys up to the rows on
 * the panel. Each panel test logs in with a set of records, opens an alarm and compares the rows
 * as text, "= date" for a header and "time name" for a hit. The panel handler is a singleton, so
 * its list carries over from one open to the next within a test. Records that were not there at
 * login arrive later through serveReads or receive, which is how the tests control what a build
 * has to wait for.
 */
#include "record_screen_fixture.h"

#include "app/screens/logs/day_grouped_order.h"
#include "app/screens/logs/notification_alarm_panel_handler.h"
#include "app/screens/logs/notification_alarm_scroll_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

constexpr const char* ALARM = "alarm_1";
constexpr const char* HALL = "node_hall";
constexpr const char* DOOR = "node_door";

class DayGroupedListTest : public RecordScreenTest {
protected:
    void openAlarm(const std::string& alarmId = ALARM, const std::string& accountId = "owner") {
        NotificationAlarmPanelHandler::singleton()->start({{"alarmId", alarmId}, {"accountId", accountId}});
        finishFadeIn();
    }
    std::vector<std::string> rows() { return rowsOf(*NotificationAlarmPanelHandler::singleton()->list()); }
};

TEST_F(DayGroupedListTest, KeysPutEachHeaderAtTheEndOfItsDayOnTheWallClock) {
    using namespace DayGroupedOrder;
    // A midnight, 20000 whole days after the epoch. With larger keys listed first, a header keyed
    // at its day's last second stands above the hits of that day and below those of the next.
    const std::int64_t day = 20000 * SECONDS_PER_DAY;
    EXPECT_EQ(headerKey(day), day + SECONDS_PER_DAY - 1);
    EXPECT_EQ(headerKey(day + SECONDS_PER_DAY - 1), day + SECONDS_PER_DAY - 1);
    EXPECT_EQ(entryKey(day + 5), day + 5);
    // Division that rounds towards zero would put -1 into day 0. Rounding down gives day -1, whose
    // last second is -1 itself, hence the header key on the next check.
    EXPECT_EQ(dayOf(-1), -1) << "before 1970 the day still starts at midnight";
    EXPECT_EQ(headerKey(-1), -1);
}

TEST_F(DayGroupedListTest, HitsStandUnderTheirDaysNewestFirstWhateverOrderTheyArriveIn) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> times;
        std::vector<std::string> expected;
    };
    // In the second case the hit at 23:59:59 has the same key as its own header, so the order also
    // depends on the header winning that tie.
    const std::vector<Case> cases = {
        {"across midnight of a month's end",
         {serverAt(2026, 1, 31, 22, 0), serverAt(2026, 2, 1, 1, 0)},
         {"= 2026-02-01", "01:00 Hall", "= 2026-01-31", "22:00 Hall"}},
        {"the last second of a day stays under its header",
         {serverAt(2026, 3, 3, 23, 59, 59), serverAt(2026, 3, 4, 0, 0, 0), serverAt(2026, 3, 3, 12, 0)},
         {"= 2026-03-04", "00:00 Hall", "= 2026-03-03", "23:59 Hall", "12:00 Hall"}},
        {"thirty days apart",
         {serverAt(2026, 4, 1, 9, 0), serverAt(2026, 5, 1, 9, 0), serverAt(2026, 4, 16, 9, 0)},
         {"= 2026-05-01", "09:00 Hall", "= 2026-04-16", "09:00 Hall", "= 2026-04-01", "09:00 Hall"}},
        {"two hits of one day", {serverAt(2026, 6, 6, 8, 5), serverAt(2026, 6, 6, 21, 40)},
         {"= 2026-06-06", "21:40 Hall", "08:05 Hall"}},
    };
    Json records = {node(HALL, "Hall")};
    for (std::size_t n = 0; n < cases.size(); ++n) {
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < cases[n].times.size(); ++i) {
            // The case number is part of the id, so "hit_1_2" is the third time of the second case
            // and no two alarms share a hit.
            ids.push_back("hit_" + std::to_string(n) + "_" + std::to_string(i));
            records.push_back(hit(ids.back(), HALL, cases[n].times[i]));
        }
        records.push_back(alarm("alarm_" + std::to_string(n), ids));
    }
    logInAs("owner", 0, Json::array(), records);
    for (std::size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(cases[n].name);
        // The alarms are opened one after another without closing the panel, so each build must
        // also clear the rows of the case before it.
        openAlarm("alarm_" + std::to_string(n));
        EXPECT_EQ(rows(), cases[n].expected);
    }
}

TEST_F(DayGroupedListTest, ABuildEmptiesTheListAtOnceAndANewerBuildDropsWhatAnOlderOneStillLoads) {
    logInAs("owner", 0, Json::array(),
            {node(HALL, "Hall"), hit("hit_a", HALL, serverAt(2026, 1, 5, 10, 0)), alarm("alarm_a", {"hit_a"})});
    openAlarm("alarm_a");
    EXPECT_EQ(rows(), (std::vector<std::string>{"= 2026-01-05", "10:00 Hall"}));
    // An alarm whose records are not cached: its reads wait for the server.
    openAlarm("alarm_b");
    EXPECT_TRUE(rows().empty()) << "the rows of the earlier alarm go when the build starts";
    openAlarm("alarm_a");
    // The answers come in two rounds because the hit's id is known only once the alarm record is
    // there. By then alarm_a is shown again, and neither round may add a row for alarm_b.
    serveReads(Json::array({alarm("alarm_b", {"hit_b"})}));
    serveReads(Json::array({hit("hit_b", DOOR, serverAt(2026, 1, 6, 11, 0)), node(DOOR, "Door")}));
    EXPECT_EQ(rows(), (std::vector<std::string>{"= 2026-01-05", "10:00 Hall"}));
}

TEST_F(DayGroupedListTest, AHitWhoseNodeArrivesLateTakesItsPlaceAndAMissingNodeLeavesOnlyTheHeader) {
    logInAs("owner", 0, Json::array(),
            {node(HALL, "Hall"), hit("hit_1", HALL, serverAt(2026, 1, 5, 10, 0)),
             hit("hit_2", DOOR, serverAt(2026, 1, 5, 12, 0)), hit("hit_3", "node_gone", serverAt(2026, 1, 4, 9, 0)),
             alarm(ALARM, {"hit_1", "hit_2", "hit_3", "hit_missing"})});
    openAlarm();
    serveReads(Json::array({node(DOOR, "device_unknown")}));
    // hit_3 has a time but its node never arrives, so its day gets a header with no row beneath
    // it. hit_missing has no record, hence no day, and leaves nothing at all. The node named
    // "device_unknown" is captioned "unnamed".
    EXPECT_EQ(rows(), (std::vector<std::string>{"= 2026-01-05", "12:00 unnamed", "10:00 Hall", "= 2026-01-04"}));
}

TEST_F(DayGroupedListTest, TheShownAlarmRebuildsOnItsUpdatesOnlyWhileOpen) {
    logInAs("owner", 0, Json::array(),
            {node(HALL, "Hall"), hit("hit_1", HALL, serverAt(2026, 1, 5, 10, 0)),
             hit("hit_2", HALL, serverAt(2026, 1, 6, 10, 0)), alarm(ALARM, {"hit_1"}), alarm("alarm_other", {})});
    openAlarm();
    receive(alarm("alarm_other", {"hit_2"}, 2));
    EXPECT_EQ(rows().size(), 2u) << "another alarm's update changes nothing";
    receive(alarm(ALARM, {"hit_1", "hit_2"}, 2));
    // Two days with one hit each: two headers and two hits.
    EXPECT_EQ(rows().size(), 4u);

    NotificationAlarmPanelHandler::singleton()->close();
    finishFadeOut();
    receive(alarm(ALARM, {"hit_2"}, 3));
    EXPECT_EQ(rows().size(), 4u) << "closed: nothing rebuilds";
    openAlarm();
    // The update received while closed was stored all the same: the next start builds from it and
    // shows hit_2 alone.
    EXPECT_EQ(rows(), (std::vector<std::string>{"= 2026-01-06", "10:00 Hall"}));
}

}  // namespace
}  // namespace hovrel::testing
