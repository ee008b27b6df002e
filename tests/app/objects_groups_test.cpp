/*
 * Checks how the group, scene and remoter types take their values from server records. One pair of
 * tables covers the starting values and a complete record for each of five type numbers. The other
 * tests send hand-made records through receive and read the resulting object, often updating it by
 * a second record with the same id and a higher version. Scenes get the most attention, because
 * they store ids and values in separate lists that are joined by position.
 */
#include "app/objects/mobile_group.h"
#include "app/objects/mobile_scene.h"
#include "app/objects/remoter.h"
#include "app/objects/remoter_custom.h"
#include "app/objects/remoter_favorite.h"
#include "support/record_fixture.h"

#include <string>
#include <vector>

namespace hovrel {
namespace {

using Ids = std::vector<std::string>;

class GroupRecordsTest : public testing::RecordTest {};

TEST_F(GroupRecordsTest, EachTypeStartsFromItsDefaults) {
    // slaves is a map from id to value for type 130 but a plain list for 199, which keeps the
    // values apart in slaveValues. autoChannelDelay is the one number here that doesn't start at
    // 0.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {130, R"("actionSource": 0, "actionTime": 0, "alarmId": "", "curtains": [], "gatewayMacAddr": "unknown",
                 "lastAlarmNodeId": "", "lastAlarmTime": 0, "name": "unknown", "remoters": [], "scenes": [],
                 "slaves": {}, "value": 0)"},
        {199, R"("actionSource": 0, "actionTime": 0, "gatewayMacAddr": "unknown", "groupId": "",
                 "isScheduleValid": false, "name": "unknown", "remoterKeys": [], "remoters": [], "schedules": [],
                 "slaveValues": [], "slaves": [])"},
        {213, R"("assciateCodes": {}, "assciateIrs": {}, "assciateNames": {}, "autoChannelDelay": 5000,
                 "customs": {}, "favorites": [], "gatewayMacAddr": "", "name": "", "remoterType": 0)"},
        {216, R"("code": 0, "configure": {}, "instance": "", "ir": "", "name": "", "remoterId": "")"},
        {214, R"("codes": [], "gatewayMacAddr": "", "ir": "", "name": "")"},
    };
    for (const auto& [type, defaults] : cases) {
        SCOPED_TRACE(type);
        expectDefaults(type, defaults);
    }
}

TEST_F(GroupRecordsTest, ARecordFromTheServerKeepsEveryKey) {
    // Some lists repeat an element on purpose: remoters in the 199 record holds rm_2 twice and
    // codes in the 214 record starts with 1, 1. Storing them as sets would lose entries and shift
    // the positions that the scene's pairing depends on. The assciate keys must be spelled the
    // same way here and in the class.
    const char* cases[] = {
        R"({"accessorType": 130, "id": "mg_1", "erased": false, "version": 9, "actionSource": 1,
            "actionTime": 1767225600, "alarmId": "alarm_77", "curtains": ["00124b001ca03f33_4"],
            "gatewayMacAddr": "a0e6f8d1c2b3", "lastAlarmNodeId": "00124b001ca03f11", "lastAlarmTime": 1767229200,
            "name": "Living room", "remoters": ["rm_1", "rm_2"], "scenes": ["ms_1", "ms_2"],
            "slaves": {"00124b001ca03f11_4": 1, "00124b001ca03f11_5": 0}, "value": 1})",
        R"({"accessorType": 199, "id": "ms_1", "erased": true, "version": 4, "actionSource": 3,
            "actionTime": 1767225600, "gatewayMacAddr": "a0e6f8d1c2b3", "groupId": "mg_1", "isScheduleValid": true,
            "name": "Movie night", "remoterKeys": ["btnPowerOff", "btnAir3"], "remoters": ["rm_2", "rm_2"],
            "schedules": ["sch_9"], "slaveValues": [1, 1, 0], "slaves": ["a_4", "a_5", "b_4"]})",
        R"({"accessorType": 213, "id": "rm_2", "erased": false, "version": 6,
            "assciateCodes": {"btnPowerOff": 3, "btnAir3": 4},
            "assciateIrs": {"btnPowerOff": "00124b001ca03f44_4", "btnAir3": "00124b001ca03f44_4"},
            "assciateNames": {"btnAir3": "Sleep"}, "autoChannelDelay": 4000, "customs": {"btnAir3": "rc_1"},
            "favorites": ["fav_1"], "gatewayMacAddr": "a0e6f8d1c2b3", "name": "Bedroom AC", "remoterType": 2})",
        R"({"accessorType": 216, "id": "rc_1", "erased": false, "version": 2, "code": 4,
            "configure": {"mode": 2, "temp": 26, "wind": 1}, "instance": "btnAir3", "ir": "00124b001ca03f44_4",
            "name": "Sleep", "remoterId": "rm_2"})",
        R"({"accessorType": 214, "id": "fav_1", "erased": false, "version": 1, "codes": [1, 1, 9, 12],
            "gatewayMacAddr": "a0e6f8d1c2b3", "ir": "00124b001ca03f44_4", "name": "News"})",
    };
    for (const char* record : cases) {
        SCOPED_TRACE(record);
        expectKeepsEveryKey(record);
    }
}

// remoters pairs with remoterKeys and slaves with slaveValues, element by element. The same
// remoter id may occur more than once, each time with another key.
TEST_F(GroupRecordsTest, AMobileSceneKeepsItsParallelListsAndPairsThem) {
    auto scene = receive<MobileScene>(R"({"id": "ms", "accessorType": 199, "version": 1, "name": "Night",
        "remoters": ["rm", "rm"], "remoterKeys": ["btnPowerOff", "btnAir3"],
        "slaves": ["a_4", "a_5", "b_4"], "slaveValues": [1, 1, 0]})");
    // Stops the test here when no scene came back, since the lines below dereference it. The size
    // checks are assertions for the same reason: they guard the indexing after them.
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->remoterKeyPairs().size(), 2u);
    EXPECT_EQ(scene->remoterKeyPairs()[0].remoterId, "rm");
    EXPECT_EQ(scene->remoterKeyPairs()[0].keyName, "btnPowerOff");
    EXPECT_EQ(scene->remoterKeyPairs()[1].keyName, "btnAir3");
    ASSERT_EQ(scene->slavePairs().size(), 3u);
    EXPECT_EQ(scene->slavePairs()[2].relayId, "b_4");
    // A value of 0 still makes a pair; only a missing element does not.
    EXPECT_EQ(scene->slavePairs()[2].value, 0);

    // Lists of unequal length pair up to the shorter one.
    receive(R"({"id": "ms", "accessorType": 199, "version": 2, "slaves": ["a_4", "a_5", "b_4"], "slaveValues": [1],
        "remoters": ["rm"]})");
    // Three slaves meet one value, so min(3, 1) gives one pair.
    EXPECT_EQ(scene->slavePairs().size(), 1u);
    // Version 2 leaves out remoterKeys, which empties that list, so the one remoter has no partner
    // and no pair results.
    EXPECT_TRUE(scene->remoterKeyPairs().empty());
    EXPECT_TRUE(scene->remoterKeys().empty());
    // The name is omitted from version 2 as well, but as a scalar it keeps its earlier value,
    // unlike the lists.
    EXPECT_EQ(scene->name(), "Night");
}

TEST_F(GroupRecordsTest, AScenePairsItsListsByPositionSkippingTheHoles) {
    // slaves and slaveValues hold JSON text that is spliced into the record, so a case can give
    // either one as an array or as an object with index keys.
    struct Case {
        const char* slaves;
        const char* slaveValues;
        std::vector<std::pair<std::string, int>> pairs;
    };
    // An object with index keys is read as a list with holes. In the first case position 1 has no
    // slave, so its value 0 is skipped and r2 still gets the value at position 2. In the third, r3
    // sits at position 3 while the values end at position 2, so nothing pairs. The last case shows
    // that the order in the text doesn't matter, only the index.
    const std::vector<Case> cases = {
        {R"({"0": "r0", "2": "r2"})", "[1, 0, 1]", {{"r0", 1}, {"r2", 1}}},
        {R"(["a", "b", "c"])", R"({"0": 1, "2": 0})", {{"a", 1}, {"c", 0}}},
        {R"({"3": "r3"})", "[1, 1, 1]", {}},
        {R"({"1": "r1", "0": "r0"})", R"({"1": 0, "0": 1})", {{"r0", 1}, {"r1", 0}}},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slaves) + " " + c.slaveValues);
        // The ids run from ms1 to ms4, so each case fills a scene of its own and can't inherit
        // lists from the case before.
        auto scene = receive<MobileScene>(R"({"id": "ms)" + std::to_string(++id) +
                                          R"(", "accessorType": 199, "version": 1, "slaves": )" + c.slaves +
                                          R"(, "slaveValues": )" + c.slaveValues + "}");
        ASSERT_NE(scene, nullptr);
        // Copies the pairs into std::pair values so that one comparison covers length, order and
        // content.
        std::vector<std::pair<std::string, int>> pairs;
        for (const auto& pair : scene->slavePairs()) pairs.emplace_back(pair.relayId, pair.value);
        EXPECT_EQ(pairs, c.pairs);
    }
}

TEST_F(GroupRecordsTest, OmittedKeysKeepScalarsAndEmptyMaps) {
    auto remoter = receive<Remoter>(R"({"id": "rm", "accessorType": 213, "version": 1, "remoterType": 3})");
    ASSERT_NE(remoter, nullptr);
    EXPECT_EQ(remoter->autoChannelDelay(), 5000);
    EXPECT_EQ(remoter->remoterType(), 3);  // not checked against the layouts
    receive(R"({"id": "rm", "accessorType": 213, "version": 2, "autoChannelDelay": 2000})");
    // Version 3 leaves out autoChannelDelay, so the 2000 from version 2 must survive and not fall
    // back to the default of 5000.
    receive(R"({"id": "rm", "accessorType": 213, "version": 3, "assciateIrs": {"btnNum1": "ir_4"}})");
    EXPECT_EQ(remoter->autoChannelDelay(), 2000);
    EXPECT_EQ(remoter->assciateIrs().get("btnNum1"), "ir_4");

    auto group = receive<MobileGroup>(R"({"id": "mg", "accessorType": 130, "version": 1, "slaves": {"r": 1}})");
    ASSERT_NE(group, nullptr);
    // The map is emptied by a record that omits it, just as lists are; the entry for r from
    // version 1 must not linger.
    receive(R"({"id": "mg", "accessorType": 130, "version": 2})");
    EXPECT_TRUE(group->slaves().empty());
}

}  // namespace
}  // namespace hovrel
