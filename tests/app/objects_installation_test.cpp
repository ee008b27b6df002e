/*
 * Checks the records that describe an installation: gateways, nodes and the channels on them.
 * Types 1 to 5 share a block of device keys, so their expected values are built by joining text
 * fragments, while nodes and gateways list their keys in full. Two table tests cover the defaults
 * and complete records, and one test ties each type number to its C++ class. The rest follow
 * single records into the accessors that derive something: channel lists with holes, relay ids
 * taken from a code string, and updates that omit keys.
 */
#include "app/objects/area.h"
#include "app/objects/buzz.h"
#include "app/objects/gateway.h"
#include "app/objects/ir.h"
#include "app/objects/node.h"
#include "app/objects/relay.h"
#include "app/objects/scene.h"
#include "support/record_fixture.h"

#include <string>
#include <vector>

namespace hovrel {
namespace {

using Ids = std::vector<std::string>;

class InstallationRecordsTest : public testing::RecordTest {};

// The starting values that types 1 to 5 have in common. It is a fragment without braces or a
// trailing comma, so whatever is appended must begin with a comma. Type 4 adds nothing and uses it
// alone. lastActionSource starts at -1 while actionSource starts at 0.
const std::string DEVICE_DEFAULTS =
    R"("actionSender": "", "actionSource": 0, "actionTime": 0, "deviceIdx": 0, "gatewayMacAddr": "",
       "lastActionSource": -1, "nodeIdx": 0, "nodeMacAddr": "", "value": 0)";
// Must stay below DEVICE_DEFAULTS: these strings are built at run time in the order they are
// defined, and joining one that is not yet built would be undefined behaviour.
const std::string GROUP_DEFAULTS = DEVICE_DEFAULTS + R"(, "groupId": -1, "groupIdx": -1, "slaves": {})";

TEST_F(InstallationRecordsTest, EachTypeStartsFromItsDefaults) {
    // Holds std::string rather than const char* because most entries are joined at run time, and
    // the array has to own the result for as long as the loop reads it.
    const std::pair<std::uint32_t, std::string> cases[] = {
        {1, DEVICE_DEFAULTS + R"(, "ATOFrom": {}, "ATOIlluminationLevel": 2, "ATOTo": {}, "ATOTriggerMode": 0,
             "ATOTurnOffInterval": 5, "ATOUserId": "", "associateDevice": "unknown", "isScheduleValid": false,
             "name": "device_unknown", "schedules": [])"},
        {2, GROUP_DEFAULTS},
        {3, GROUP_DEFAULTS},
        {4, DEVICE_DEFAULTS},
        {5, DEVICE_DEFAULTS + R"(, "codes": [], "name": "device_unknown")"},
        {128, R"("definition": 0, "deviceTypes": {}, "devices": {}, "fuse": true, "fuseTimer": 0,
                 "gatewayMacAddr": "unknown", "hardVersion": 0, "illumination": 0, "illuminationLevel": 0,
                 "irLength": 2, "isScene": false, "name": "unknown", "nodeAddr": 0, "nodeIdx": -1,
                 "nodeMacAddr": "unknown", "nodeType": "", "offline": false, "realGatewayMacAddr": "unknown",
                 "resistanceWire": true, "resistanceWireTimer": 0, "softVersion": 0, "surge": true, "surgeTimer": 0,
                 "temperature": true, "temperatureTimer": 0, "touchStatus": 1, "zero": true, "zeroTimer": 0)"},
        {129, R"("alarmId": "", "configureMethod": 0, "groupIds": {}, "groups": [], "hardVersion": 0,
                 "lastAlarmNodeId": "", "lastAlarmTime": 0, "nodeAddrs": {}, "nodeDeviceTypes": {}, "nodeTypes": {},
                 "nodes": {}, "notificationAccounts": [], "online": true, "registerUsers": [], "relayRenamed": false,
                 "softVersion": 0, "timezone": 8, "timezoneName": "中国时间-北京", "unlockTime": 0, "users": [])"},
    };
    for (const auto& [type, defaults] : cases) {
        SCOPED_TRACE(type);
        expectDefaults(type, defaults);
    }
}

// The device keys again, this time with values that all differ from DEVICE_DEFAULTS, so a device
// key that got lost in one of the five types can't pass for its default.
const std::string DEVICE_KEYS =
    R"("actionSender": "lucy-3f2a", "actionSource": 1, "actionTime": 1767225600, "deviceIdx": 4,
       "gatewayMacAddr": "a0e6f8d1c2b3", "lastActionSource": 2, "nodeIdx": 3, "nodeMacAddr": "00124b001ca03f11",
       "value": 1)";

TEST_F(InstallationRecordsTest, ARecordFromTheServerKeepsEveryKey) {
    // Each of the first five records places DEVICE_KEYS between the common keys and its own. Maps
    // with index keys, such as devices with 0, 4 and 5, leave gaps that must still be there
    // afterwards. A key added to one of these classes belongs both here and in the defaults table.
    const std::string cases[] = {
        R"({"accessorType": 1, "id": "00124b001ca03f11_4", "erased": false, "version": 88, )" + DEVICE_KEYS +
            R"(, "ATOFrom": {"hour": 18, "min": 30}, "ATOIlluminationLevel": 1, "ATOTo": {"hour": 23, "min": 0},
            "ATOTriggerMode": 1, "ATOTurnOffInterval": 10, "ATOUserId": "lucy",
            "associateDevice": "00124b001ca03f22_4", "isScheduleValid": true, "name": "Ceiling light",
            "schedules": ["sch_on_1", "sch_off_1"]})",
        R"({"accessorType": 2, "id": "00124b001ca03f11_0", "erased": false, "version": 7, )" + DEVICE_KEYS +
            R"(, "groupId": 1, "groupIdx": 0, "slaves": {"00124b001ca03f11_4": 1, "00124b001ca03f11_5": 0}})",
        R"({"accessorType": 3, "id": "00124b001ca03f11_1", "erased": false, "version": 2, )" + DEVICE_KEYS +
            R"(, "groupId": 2, "groupIdx": 1, "slaves": {"00124b001ca03f11_5": 1}})",
        R"({"accessorType": 4, "id": "a0e6f8d1c2b3_buzz", "erased": false, "version": 1, )" + DEVICE_KEYS + "}",
        R"({"accessorType": 5, "id": "00124b001ca03f44_4", "erased": false, "version": 31, )" + DEVICE_KEYS +
            R"(, "codes": [0, 1, 2, 5], "name": "TV controller"})",
        R"({"accessorType": 128, "id": "00124b001ca03f11", "erased": false, "version": 12, "definition": 4,
            "deviceTypes": {"0": 2, "4": 1, "5": 1},
            "devices": {"0": "00124b001ca03f11_0", "4": "00124b001ca03f11_4", "5": "00124b001ca03f11_5"},
            "fuse": true, "fuseTimer": 0, "gatewayMacAddr": "a0e6f8d1c2b3", "hardVersion": 2, "illumination": 340,
            "illuminationLevel": 1, "irLength": 1, "isScene": true, "name": "Living room", "nodeAddr": 6712,
            "nodeIdx": 3, "nodeMacAddr": "00124b001ca03f11", "nodeType": "irswitch", "offline": false,
            "realGatewayMacAddr": "a0e6f8d1c2b3", "resistanceWire": false, "resistanceWireTimer": 1767225000,
            "softVersion": 31, "surge": true, "surgeTimer": 0, "temperature": true, "temperatureTimer": 0,
            "touchStatus": 0, "zero": true, "zeroTimer": 0})",
        R"({"accessorType": 129, "id": "a0e6f8d1c2b3", "erased": false, "version": 57, "alarmId": "",
            "configureMethod": 1, "groupIds": {"mg_1": 1, "mg_2": 2}, "groups": ["mg_1", "mg_2"], "hardVersion": 3,
            "lastAlarmNodeId": "00124b001ca03f11", "lastAlarmTime": 1767225600,
            "nodeAddrs": {"0": "1a2b", "1": "3c4d"},
            "nodeDeviceTypes": {"00124b001ca03f11": "0_2_2_0_0_1_1", "00124b001ca03f22": "0_0_0_0_0_1"},
            "nodeTypes": {"0": "switch", "1": "socket"}, "nodes": {"0": "00124b001ca03f11", "1": "00124b001ca03f22"},
            "notificationAccounts": ["lucy"], "online": false, "registerUsers": ["lucy_alias"],
            "relayRenamed": true, "softVersion": 112, "timezone": 9, "timezoneName": "日本时间-东京",
            "unlockTime": 1767229200, "users": ["lucy"]})",
    };
    for (const auto& record : cases) {
        // The first 60 characters hold the type number and the id, which is enough to find the
        // record in a failure message.
        SCOPED_TRACE(record.substr(0, 60));
        expectKeepsEveryKey(record);
    }
}

// These records carry just an id and a type number, so nothing but the number can select the
// class. Swapping two numbers would break records that already exist, and this test guards against
// that.
TEST_F(InstallationRecordsTest, EachTypeNumberMakesItsClass) {
    EXPECT_NE(receive<Relay>(R"({"id": "r", "accessorType": 1})"), nullptr);
    EXPECT_NE(receive<Area>(R"({"id": "a", "accessorType": 2})"), nullptr);
    EXPECT_NE(receive<Scene>(R"({"id": "s", "accessorType": 3})"), nullptr);
    EXPECT_NE(receive<Buzz>(R"({"id": "b", "accessorType": 4})"), nullptr);
    EXPECT_NE(receive<IR>(R"({"id": "i", "accessorType": 5})"), nullptr);
    EXPECT_NE(receive<Node>(R"({"id": "n", "accessorType": 128})"), nullptr);
    EXPECT_NE(receive<Gateway>(R"({"id": "g", "accessorType": 129})"), nullptr);
}

// devices is given as index keys in mixed order, and the node must still list its channels from
// the lowest index to the highest.
TEST_F(InstallationRecordsTest, ANodeEnumeratesItsChannelsInIndexOrderSkippingHoles) {
    auto node = receive<Node>(R"({"id": "n", "accessorType": 128,
        "devices": {"5": "r5", "0": "k0", "4": "r4"}})");
    ASSERT_NE(node, nullptr);
    // The size is the highest index plus one, 5 + 1 = 6, and not the number of channels.
    EXPECT_EQ(node->devices().size(), 6u);
    // Iterating visits the three filled places and passes over 1, 2 and 3, so a loop count must
    // not be compared with size().
    EXPECT_EQ(Ids(node->devices().begin(), node->devices().end()), (Ids{"k0", "r4", "r5"}));
    // Access by index does reach a hole and returns a null pointer, so callers of at() have to
    // check before they dereference.
    EXPECT_EQ(node->devices().at(2), nullptr);
}

TEST_F(InstallationRecordsTest, AGatewayKeepsOmittedScalarsAndEmptiesOmittedCollections) {
    // nodes is an array here and an object with index keys in the full record above; the gateway
    // accepts both forms.
    auto gateway = receive<Gateway>(R"({"id": "g", "accessorType": 129, "version": 1, "timezone": 3,
        "nodes": ["n1", "n2"], "registerUsers": ["a", "b", "c", "d", "e"]})");
    ASSERT_NE(gateway, nullptr);
    EXPECT_EQ(gateway->registerUsers().size(), 5u);  // the cap of 3 binds only adding
    EXPECT_TRUE(gateway->online());

    // A bare update with the same id: timezone stays at 3 and doesn't return to its default of 8,
    // but both collections are cleared. A sender therefore has to repeat each collection it wants
    // to keep.
    receive(R"({"id": "g", "accessorType": 129, "version": 2})");
    EXPECT_EQ(gateway->timezone(), 3);
    EXPECT_TRUE(gateway->nodes().empty());
    EXPECT_TRUE(gateway->registerUsers().empty());
}

// A node's codes are separated by underscores. Position 0 is skipped, and a code of 1 at position
// p names the relay with suffix p - 1.
TEST_F(InstallationRecordsTest, AGatewayNamesTheRelaysOfANodeFromItsDeviceTypes) {
    auto gateway = receive<Gateway>(R"({"id": "g", "accessorType": 129,
        "nodeDeviceTypes": {"N": "9_0_2_0_0_1_1", "S": "1_1", "E": "", "T": "1_0_1", "X": "0_x_1_1x_01_ 1"}})");
    ASSERT_NE(gateway, nullptr);
    // Split up, N reads 9, 0, 2, 0, 0, 1, 1. The ones stand at positions 5 and 6, which gives N_4
    // and N_5; the 2 at position 2 is not a relay.
    EXPECT_EQ(gateway->relayIds("N"), (Ids{"N_4", "N_5"}));
    EXPECT_EQ(gateway->relayIds("S"), Ids{"S_0"});  // position 0 is not a device
    EXPECT_TRUE(gateway->relayIds("E").empty());
    EXPECT_EQ(gateway->relayIds("T"), Ids{"T_1"});
    // The codes after position 0 are x, 1, 1x, 01 and a 1 with a leading space. Only 1 and 01
    // count as the number 1, at positions 2 and 4, which gives X_1 and X_3.
    EXPECT_EQ(gateway->relayIds("X"), (Ids{"X_1", "X_3"}));  // codes that are no number name no relay
    // A node without an entry gives an empty list, the same as one whose string is empty, so the
    // two can't be told apart by this call.
    EXPECT_TRUE(gateway->relayIds("absent").empty());
}

TEST_F(InstallationRecordsTest, ChannelsReadTheirDeviceKeysFirst) {
    // ATOFrom is sent with only an hour, to see what reading the absent minute gives.
    auto relay = receive<Relay>(R"({"id": "n_4", "accessorType": 1, "value": 1, "deviceIdx": 4,
        "nodeMacAddr": "n", "ATOFrom": {"hour": 7}})");
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->value(), Device::DEVICE_VALUE_ON);
    EXPECT_EQ(relay->deviceIdx(), 4);
    EXPECT_EQ(relay->ATOFrom().value("hour"), 7);
    // A key missing from the map reads as 0, so a time without min means the full hour, here 7:00.
    EXPECT_EQ(relay->ATOFrom().value("min"), 0);
    EXPECT_EQ(relay->associateDevice(), "unknown");

    auto ir = receive<IR>(R"({"id": "i_4", "accessorType": 5, "codes": [4, 0, 4]})");
    ASSERT_NE(ir, nullptr);
    // Codes keep their order, their repeats and the 0 in the middle; none of these may be filtered
    // out.
    EXPECT_EQ(ir->codes(), (std::vector<std::int32_t>{4, 0, 4}));
}

}  // namespace
}  // namespace hovrel
