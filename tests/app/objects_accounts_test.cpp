/*
 * Feeds server records, written as JSON text, to the account, notification, log, schedule and
 * alarm types and checks what the objects hold afterwards. The fixture does the work:
 * expectDefaults compares starting values with a list, expectKeepsEveryKey takes a complete
 * record, and receive hands back the object that a record filled. That pointer stays bound to the
 * object, so a later receive with the same id and a higher version is visible through it. The two
 * tables cover the same sixteen type numbers; the remaining tests check omitted keys, long lists
 * and large times.
 */
#include "app/objects/account.h"
#include "app/objects/notification.h"
#include "app/objects/notification_settings.h"
#include "app/objects/notifications.h"
#include "app/objects/schedule.h"
#include "app/objects/system_log.h"
#include "support/record_fixture.h"

#include <string>

namespace hovrel {
namespace {

class AccountRecordsTest : public testing::RecordTest {};

// Each case pairs a type number with the keys that type adds and their starting values. The lists
// are bare members without outer braces, and they leave out id, erased and version, which appear
// in the full records further down.
TEST_F(AccountRecordsTest, EachTypeStartsFromItsDefaults) {
    // Similar types differ in small ways that must not be evened out: an unset gatewayMacAddr is
    // "unknown" for 133 and 198 but empty for 131, 132 and 217 to 221, and content starts as null
    // for 132 but as an empty object for 140.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {131, R"("accountType": 0, "gatewayMacAddr": "", "isValid": true, "notificationUsers": {}, "password": "",
                 "users": [])"},
        {158, R"("accountId": "", "active": false, "admin": false, "irLearnCode": -1, "irLearnDeviceId": "",
                 "language": "zh-CN", "platform": 0, "series": "ovane", "tokenId": "")"},
        {215, R"("expire": false, "time": 0)"},
        {134, R"("accountId": "", "logs": [], "unread": 0)"},
        {140, R"("accountId": "", "content": {}, "time": 0, "type": "")"},
        {157, R"("business": false, "devices": [], "forget": false, "forgotTrigger": "", "gatewayError": false,
                 "groups": [], "home": false, "homeTrigger": "", "login": false, "ownerId": "", "password": "",
                 "settings": false, "sleep": false, "sleepTrigger": "", "switchError": false, "userId": "",
                 "valid": true)"},
        {133, R"("gatewayMacAddr": "unknown", "logs": [])"},
        {132, R"("content": null, "gatewayMacAddr": "", "source": 0, "time": 0, "type": "")"},
        {198, R"("gatewayMacAddr": "unknown", "loop": 0, "operateId": "", "time": 0, "userId": "", "valid": false,
                 "value": 0)"},
        {200, R"("schedules": [])"},
        {201, R"("scheduleTime": 0)"},
        {218, R"("alarms": [], "gatewayMacAddr": "")"},
        {217, R"("gatewayMacAddr": "", "nodeId": "", "time": 0)"},
        {221, R"("gatewayMacAddr": "", "isBeeBlink": false, "isRelayBlink": false)"},
        {220, R"("gatewayMacAddr": "", "list": [])"},
        {219, R"("delay": 0, "gatewayMacAddr": "", "nodeId": "", "time": 0)"},
    };
    for (const auto& [type, defaults] : cases) {
        // Puts the type number into a failure message, since the cases share one assertion call.
        SCOPED_TRACE(type);
        expectDefaults(type, defaults);
    }
}

// The values mostly differ from the defaults above, so a key that got lost would be noticed
// instead of being covered by an equal default. Give a new key a value other than its default for
// the same reason.
TEST_F(AccountRecordsTest, ARecordFromTheServerKeepsEveryKey) {
    // The 200 record is marked erased, so that flag is covered in its true state too. The 198
    // record has time 4102444800, which lies above the signed 32-bit limit of 2147483647.
    const char* cases[] = {
        R"({"accessorType": 131, "id": "lucy", "erased": false, "version": 15, "accountType": 1,
            "gatewayMacAddr": "a0e6f8d1c2b3", "isValid": true, "notificationUsers": {"tom": true, "ann": false},
            "password": "x9-secret", "users": ["lucy", "lucy_alias"]})",
        R"({"accessorType": 158, "id": "user_lucy_1", "erased": false, "version": 3, "accountId": "lucy",
            "active": true, "admin": true, "irLearnCode": 7, "irLearnDeviceId": "00124b001ca03f44_4",
            "language": "en", "platform": 1, "series": "qav", "tokenId": "tok-81ac"})",
        R"({"accessorType": 215, "id": "tok-81ac", "erased": false, "version": 1, "expire": true,
            "time": 1767225600})",
        R"({"accessorType": 134, "id": "lucy_notifications", "erased": false, "version": 40, "accountId": "lucy",
            "logs": ["n_1", "n_2"], "unread": 2})",
        R"({"accessorType": 140, "id": "n_2", "erased": false, "version": 1, "accountId": "lucy",
            "content": {"monitor_name": "Living room", "alarmId": "alarm_77"}, "time": 1767229200,
            "type": "leave_home_alarm"})",
        R"({"accessorType": 157, "id": "lucy_b1c2d3e4f5a6_notification_settings", "erased": false, "version": 5,
            "business": true, "devices": ["b_4"], "forget": true, "forgotTrigger": "22:00", "gatewayError": true,
            "groups": ["mg_9"], "home": true, "homeTrigger": "18:00", "login": false, "ownerId": "lucy",
            "password": "tom-pass", "settings": true, "sleep": false, "sleepTrigger": "23:30", "switchError": true,
            "userId": "tom", "valid": false})",
        R"({"accessorType": 133, "id": "a0e6f8d1c2b3_logs", "erased": false, "version": 70,
            "gatewayMacAddr": "a0e6f8d1c2b3", "logs": ["sl_1", "sl_2"]})",
        R"({"accessorType": 132, "id": "sl_2", "erased": false, "version": 1,
            "content": {"name": "Ceiling light", "value": 1}, "gatewayMacAddr": "a0e6f8d1c2b3", "source": 1,
            "time": 1767225600, "type": "relay_operate"})",
        R"({"accessorType": 198, "id": "sch_on_1", "erased": false, "version": 2, "gatewayMacAddr": "a0e6f8d1c2b3",
            "loop": 24, "operateId": "00124b001ca03f11_4", "time": 4102444800, "userId": "lucy", "valid": true,
            "value": 1})",
        R"({"accessorType": 200, "id": "a0e6f8d1c2b3_schedules", "erased": true, "version": 3,
            "schedules": ["sch_on_1", "sch_off_1"]})",
        R"({"accessorType": 201, "id": "a0e6f8d1c2b3_last_schedule", "erased": false, "version": 1,
            "scheduleTime": 1767225600})",
        R"({"accessorType": 218, "id": "alarm_77", "erased": false, "version": 3, "alarms": ["irl_1", "irl_2"],
            "gatewayMacAddr": "a0e6f8d1c2b3"})",
        R"({"accessorType": 217, "id": "irl_2", "erased": false, "version": 1, "gatewayMacAddr": "a0e6f8d1c2b3",
            "nodeId": "00124b001ca03f11", "time": 1767229260})",
        R"({"accessorType": 221, "id": "a0e6f8d1c2b3_alarm_action", "erased": false, "version": 2,
            "gatewayMacAddr": "a0e6f8d1c2b3", "isBeeBlink": true, "isRelayBlink": false})",
        R"({"accessorType": 220, "id": "a0e6f8d1c2b3_ir_standovers", "erased": false, "version": 8,
            "gatewayMacAddr": "a0e6f8d1c2b3", "list": ["iso_1"]})",
        R"({"accessorType": 219, "id": "iso_1", "erased": false, "version": 1, "delay": 1260,
            "gatewayMacAddr": "a0e6f8d1c2b3", "nodeId": "00124b001ca03f11", "time": 1767225600})",
    };
    for (const char* record : cases) {
        SCOPED_TRACE(record);
        expectKeepsEveryKey(record);
    }
}

TEST_F(AccountRecordsTest, ALogLineWithoutContentLosesTheOldParameters) {
    auto line = receive<SystemLog>(R"({"id": "sl", "accessorType": 132, "version": 1, "content": {"name": "x"}})");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->content()["name"], "x");
    // Same id with a higher version, so this updates the object that line already points to. If an
    // omitted content were left alone, name would still be "x" from version 1.
    receive(R"({"id": "sl", "accessorType": 132, "version": 2})");
    EXPECT_TRUE(line->content().is_null());

    // A notification's content starts as an empty object rather than null, hence empty() here
    // where the log line uses is_null().
    auto message = receive<Notification>(R"({"id": "n", "accessorType": 140, "type": "login"})");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->content().empty());
}

TEST_F(AccountRecordsTest, IndexListsKeepEverythingReceivedAndFirstReadsKeepTheDefaults) {
    rt::Json index = {
        {"id", "lucy_notifications"}, {"accessorType", 134}, {"logs", rt::Json::array()}};
    // Fills logs with n_0 to n_149. The numbering lets the first element tell how many were
    // dropped.
    for (int i = 0; i < 150; ++i) index["logs"].push_back("n_" + std::to_string(i));
    auto notifications = receive<Notifications>(index.dump());
    ASSERT_NE(notifications, nullptr);
    // The cap is not applied to a list that arrives in a record: 150 ids come in and 150 stay.
    EXPECT_EQ(notifications->logs().size(), 150u);
    notifications->logsPush("n_new");  // adding past the cap drops one element from the front
    // One push adds n_new and removes n_0, so 150 + 1 - 1 leaves 150. The list is not cut down to
    // its cap in one go.
    EXPECT_EQ(notifications->logs().size(), 150u);
    EXPECT_EQ(notifications->logs().front(), "n_1");
    EXPECT_EQ(notifications->logs().back(), "n_new");

    // The record names no account keys, so the defaults stand: accountType is 0, which equals
    // ACCOUNT_TYPE_QAV.
    auto account = receive<Account>(R"({"id": "lucy", "accessorType": 131, "version": 1})");
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->accountType(), Account::ACCOUNT_TYPE_QAV);
    EXPECT_TRUE(account->notificationUsers().empty());

    // home arrives as the number 1 and must read as true, while the omitted valid keeps its
    // default of true.
    auto settings = receive<NotificationSettings>(R"({"id": "s", "accessorType": 157, "home": 1})");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->valid());
    EXPECT_TRUE(settings->home());
}

TEST_F(AccountRecordsTest, ScheduleTimesBeyond2038AreKept) {
    auto schedule = receive<Schedule>(R"({"id": "sch", "accessorType": 198, "time": 2871763200})");  // 2061-01-01
    ASSERT_NE(schedule, nullptr);
    // Forced into a signed 32-bit integer, this time would wrap to 2871763200 - 4294967296 =
    // -1423204096, so neither the parsing nor the getter may narrow it to that type.
    EXPECT_EQ(schedule->time(), 2871763200);
}

}  // namespace
}  // namespace hovrel
