/*
 * Checks what Api's request functions put on the wire, driven by a table. catalogue() pairs a
 * deferred call with the messages it should send, envelope() completes the expected parameters
 * with the common fields, and the first test compares the result with what was sent, sequence
 * numbers included. The other tests cover calls that send nothing: a read with an empty id, and
 * control requests while the known gateway is offline. They rely on numbers being handed out one
 * after another, so a gap would reveal a refused call that had taken one.
 */
#include "app/managers/api.h"
#include "app/managers/helper_manager.h"
#include "app/objects/gateway.h"
#include "framework/ao/accessor_factory.h"
#include "runtime/device/device_language.h"
#include "support/api_test.h"

#include <functional>
#include <string>
#include <vector>

namespace hovrel {
namespace {

using Json = rt::Json;

// These do nothing; passing them is what matters, because a request with a waiting callback
// carries "result" true. One is enough: the opDevice row passes nullptr and F and still expects
// true.
const Api::SuccessCallback S = [](const Json&) {};
const Api::FailCallback F = [](int) {};

// One request that a call puts on the wire: its module, opcode, parameters
// (every member but the envelope's, in order) and whether callbacks wait.
struct Expected {
    const char* module;
    const char* opcode;
    Json params;
    bool result;
};

// One table entry: a name for failure traces, a call that runs only when the test reaches the row,
// and the requests expected from it in sending order.
struct Row {
    const char* function;
    std::function<void()> call;
    std::vector<Expected> requests;
};

// Every request function of the catalogue, with what it sends. "logout"
// closes the link and so comes last.
std::vector<Row> catalogue(const std::string& sender) {
    // The rows outlive these locals, so lambdas that use them capture by copy with [=]; a
    // reference capture would dangle once catalogue() returns. The expected parameters use the
    // same values, so input and expectation cannot drift apart.
    const Json relays = {{"relay-1", 1}, {"relay-2", 0}};
    const Json sceneRelays = Json::array({{{"deviceId", "relay-1"}, {"value", 1}}});
    const Json sceneRemoters = Json::array({{{"remoterId", "remoter-1"}, {"key", "btnPowerOff"}}});
    const Json airSettings = {{"mode", 2}, {"temp", 26}, {"wind", 0}};
    // Some functions share an opcode and differ only in parameters: creating and configuring a
    // mobile group both send "mobile_group_configure", but only the second has an "id", and
    // enabling and disabling a focus user differ in "enable". The irLearn row is the one with two
    // requests: it turns "enable_ir" off before it asks to learn, and only the learning request
    // waits for an answer. A function added to Api needs a row here, placed before "logout".
    return {
        {"readObject", [] { Api::readObject("relay-1", 7, S, F); },
         {{"home_objects", "read_object", {{"id", "relay-1"}, {"ver", 7}, {"userId", sender}, {"wait", true}}, true}}},
        {"login", [] { Api::login("secret", S, F); },
         {{"api", "login", {{"password", "secret"}, {"platform", 1}, {"series", "zandrel"}, {"language", "fr"}}, true}}},
        {"active", [] { Api::active(false, S); }, {{"api", "active", {{"actived", false}}, true}}},
        {"rename", [] { Api::rename("relay-1", "Lamp", S); },
         {{"api", "set_name", {{"id", "relay-1"}, {"name", "Lamp"}}, true}}},
        {"deleteMobileGroup", [] { Api::deleteMobileGroup("group-1", S, F); },
         {{"api", "del_mobile_group", {{"groupId", "group-1"}}, true}}},
        {"deleteMobileScene", [] { Api::deleteMobileScene("scene-1", "group-1", S); },
         {{"api", "del_mobile_scene", {{"id", "scene-1"}, {"groupId", "group-1"}}, true}}},
        {"createMobileGroup", [=] { Api::createMobileGroup("Hall", relays, {"curtain-1"}, S); },
         {{"api", "mobile_group_configure",
           {{"name", "Hall"}, {"slaves", relays}, {"curtains", Json::array({"curtain-1"})}}, true}}},
        {"configureMobileGroup", [=] { Api::configureMobileGroup("group-1", "Hall", relays, {}, S); },
         {{"api", "mobile_group_configure",
           {{"id", "group-1"}, {"name", "Hall"}, {"slaves", relays}, {"curtains", Json::array()}}, true}}},
        {"createMobileScene", [=] { Api::createMobileScene("group-1", "Evening", sceneRelays, sceneRemoters, S); },
         {{"api", "mobile_scene_configure",
           {{"groupId", "group-1"}, {"name", "Evening"}, {"slaves", sceneRelays}, {"remoters", sceneRemoters}},
           true}}},
        {"configureMobileScene",
         [=] { Api::configureMobileScene("scene-1", "group-1", "Evening", sceneRelays, sceneRemoters, S); },
         {{"api", "mobile_scene_configure",
           {{"id", "scene-1"},
            {"groupId", "group-1"},
            {"name", "Evening"},
            {"slaves", sceneRelays},
            {"remoters", sceneRemoters}},
           true}}},
        {"opMobileGroup", [] { Api::opMobileGroup("group-1", 1); },
         {{"api", "op_mobile_group", {{"groupId", "group-1"}, {"value", 1}}, false}}},
        {"opMobileScene", [] { Api::opMobileScene("scene-1"); },
         {{"api", "op_mobile_scene", {{"groupId", "scene-1"}}, false}}},
        {"password", [] { Api::password("old-secret", "new-secret", S); },
         {{"api", "password", {{"origin", "old-secret"}, {"password", "new-secret"}}, true}}},
        {"createFocusUser", [] { Api::createFocusUser("ovane", "ovane123", S); },
         {{"api", "create_focus_user", {{"name", "ovane"}, {"pass", "ovane123"}}, true}}},
        {"enableFocusUser", [] { Api::enableFocusUser("ovane"); },
         {{"api", "enable_focus_user", {{"focusUserId", "ovane"}, {"enable", true}}, false}}},
        {"disableFocusUser", [] { Api::disableFocusUser("ovane"); },
         {{"api", "enable_focus_user", {{"focusUserId", "ovane"}, {"enable", false}}, false}}},
        {"deleteFocusUser", [] { Api::deleteFocusUser("ovane"); },
         {{"api", "delete_focus_user", {{"focusUserId", "ovane"}}, false}}},
        {"modifyFocusPassword", [] { Api::modifyFocusPassword("gw-2", "ovane123", S); },
         {{"api", "modify_focus_password", {{"gatewayId", "gw-2"}, {"password", "ovane123"}}, true}}},
        {"enableNotificationSetting", [] { Api::enableNotificationSetting("gw-2", "home", true); },
         {{"api", "enable_notification_setting", {{"gatewayId", "gw-2"}, {"name", "home"}, {"enable", true}}, false}}},
        {"enableNotificationSettingMobileGroup",
         [] { Api::enableNotificationSettingMobileGroup("gw-2", "group-9", false); },
         {{"api", "enable_notification_setting_mobile_group",
           {{"gatewayId", "gw-2"}, {"groupId", "group-9"}, {"enable", false}}, false}}},
        {"enableNotificationSettingRelay", [] { Api::enableNotificationSettingRelay("gw-2", "relay-9", true); },
         {{"api", "enable_notification_setting_relay",
           {{"gatewayId", "gw-2"}, {"relayId", "relay-9"}, {"enable", true}}, false}}},
        {"createRegisterUser", [] { Api::createRegisterUser("13800001234", "alias123", S); },
         {{"api", "user_register", {{"registerId", "13800001234"}, {"password", "alias123"}}, true}}},
        {"deleteRegisterUser", [] { Api::deleteRegisterUser("13800001234"); },
         {{"api", "user_register_delete", {{"registerId", "13800001234"}}, false}}},
        {"timezone", [] { Api::timezone("St. Kitts", -4, S); },
         {{"api", "timezone", {{"name", "St. Kitts"}, {"timezone", -4}}, true}}},
        {"sendToken", [] { Api::sendToken("token-1"); },
         {{"api", "ios_device_token", {{"tokenId", "token-1"}}, false}}},
        {"readNotification", [] { Api::readNotification(); }, {{"api", "read_notification", Json::object(), false}}},
        {"setSchedule", [] { Api::setSchedule(true, false, 1766000000, 24, "relay-1", 1); },
         {{"api", "set_schedule",
           {{"enable", true}, {"valid", false}, {"time", 1766000000}, {"loop", 24}, {"id", "relay-1"}, {"value", 1}},
           false}}},
        {"log", [] { Api::log("trace"); }, {{"api", "client_log", {{"log", "trace"}}, false}}},
        {"addRemoter", [] { Api::addRemoter("group-1", "TV", 0, S); },
         {{"api", "remoter_add", {{"groupId", "group-1"}, {"remoter_name", "TV"}, {"remoter_type", 0}}, true}}},
        {"deleteRemoterAssociate", [] { Api::deleteRemoterAssociate("remoter-1", "btnNum1", S); },
         {{"api", "remoter_delete_asso", {{"remoter_id", "remoter-1"}, {"key", "btnNum1"}}, true}}},
        {"saveRemoterAssociate", [] { Api::saveRemoterAssociate("remoter-1", "btnNum1", "ir-1", 5, S); },
         {{"api", "remoter_save_asso",
           {{"remoter_id", "remoter-1"}, {"key", "btnNum1"}, {"ir_id", "ir-1"}, {"ir_idx", 5}}, true}}},
        {"deleteRemoterCustom", [] { Api::deleteRemoterCustom("remoter-2", "btnAir0", S); },
         {{"api", "remoter_delete_custom", {{"remoter_id", "remoter-2"}, {"key", "btnAir0"}}, true}}},
        {"saveRemoterCustom", [=] { Api::saveRemoterCustom("remoter-2", "btnAir0", "ir-1", 6, airSettings, S); },
         {{"api", "remoter_save_custom",
           {{"remoter_id", "remoter-2"}, {"key", "btnAir0"}, {"ir_id", "ir-1"}, {"ir_idx", 6}, {"configure", airSettings}},
           true}}},
        {"renameRemoterAssociate", [] { Api::renameRemoterAssociate("remoter-1", "btnInfo", "Guide", S); },
         {{"api", "remoter_rename_asso", {{"remoter_id", "remoter-1"}, {"key", "btnInfo"}, {"name", "Guide"}}, true}}},
        {"saveRemoterFavorite", [] { Api::saveRemoterFavorite("remoter-1", "News", "ir-1", {1, 1, 9}, S); },
         {{"api", "remoter_save_favorite",
           {{"remoter_id", "remoter-1"}, {"name", "News"}, {"ir_id", "ir-1"}, {"codes", Json::array({1, 1, 9})}},
           true}}},
        {"deleteRemoterFavorite", [] { Api::deleteRemoterFavorite("remoter-1", "favorite-1"); },
         {{"api", "remoter_delete_favorite", {{"remoter_id", "remoter-1"}, {"favorite_id", "favorite-1"}}, false}}},
        {"deleteRemoter", [] { Api::deleteRemoter("group-1", "remoter-1"); },
         {{"api", "remoter_delete", {{"remoter_id", "remoter-1"}, {"groupId", "group-1"}}, false}}},
        {"alarmCancel", [] { Api::alarmCancel(); }, {{"api", "alarm_cancel", Json::object(), false}}},
        {"alarmMobileGroup", [] { Api::alarmMobileGroup("group-1", true); },
         {{"api", "alarm_mobile_group", {{"groupId", "group-1"}, {"enable", true}}, false}}},
        {"alarmAll", [] { Api::alarmAll(false); }, {{"api", "alarm_all", {{"enable", false}}, false}}},
        {"setAutoTurnOn", [] { Api::setAutoTurnOn("relay-1", 1, 18, 0, 23, 30, 2, 5); },
         {{"api", "set_auto_turn_on",
           {{"relayId", "relay-1"},
            {"triggerMode", 1},
            {"fromHour", 18},
            {"fromMin", 0},
            {"toHour", 23},
            {"toMin", 30},
            {"illumination", 2},
            {"turnOffInterval", 5}},
           false}}},
        {"blinkBee", [] { Api::blinkBee(true); }, {{"api", "blink_bee", {{"enable", true}}, false}}},
        {"blinkRelay", [] { Api::blinkRelay(false); }, {{"api", "blink_relay", {{"enable", false}}, false}}},
        {"opDevice", [] { Api::opDevice("relay-1", 7, nullptr, F); },
         {{"control", "op_device", {{"deviceId", "relay-1"}, {"value", 7}}, true}}},
        {"configureGroup", [=] { Api::configureGroup("key-0", relays, true, S); },
         {{"control", "group_configure", {{"id", "key-0"}, {"slaves", relays}, {"clone", true}}, true}}},
        {"configureAssociate", [] { Api::configureAssociate("relay-1", "relay-2", S); },
         {{"control", "associate_configure", {{"masterId", "relay-1"}, {"slaveId", "relay-2"}}, true}}},
        {"irOperate", [] { Api::irOperate("ir-1", {3, 1, 3}); },
         {{"control", "ir_operate", {{"irDeviceId", "ir-1"}, {"irSeqIds", Json::array({3, 1, 3})}}, false}}},
        {"irLearn", [] { Api::irLearn("ir-1", 12, S); },
         {{"control", "enable_ir", {{"enable", false}}, false},
          {"control", "ir_learn", {{"irDeviceId", "ir-1"}, {"code_id", 12}}, true}}},
        {"setIrLength", [] { Api::setIrLength("node-5", 2, S); },
         {{"control", "set_ir_length", {{"nodeId", "node-5"}, {"length", 2}}, true}}},
        {"startIrAutoLength", [] { Api::startIrAutoLength(); },
         {{"control", "start_ir_auto_length", Json::object(), false}}},
        {"enableApi", [] { Api::enableApi(true); }, {{"control", "enable_ir", {{"enable", true}}, false}}},
        {"logout", [] { Api::logout(); }, {{"api", "logout", Json::object(), false}}},
    };
}

// The whole message: the parameters, then the envelope in its order.
Json envelope(const Expected& expected, const std::string& sender, int seq) {
    // Starts from a copy of the parameters, so the table row stays unchanged and the envelope's
    // fields come after them.
    Json message = expected.params;
    message["opcode"] = expected.opcode;
    // Only "read_object" brings its own "userId", the sender's id, and it must survive. The other
    // requests are expected to carry "owner", the user they act for, next to "sender".
    if (!message.contains("userId")) message["userId"] = "owner";
    message["sender"] = sender;
    message["version"] = 3;
    message["seq"] = seq;
    // Tells whether callbacks wait for an answer, and therefore differs between rows that
    // otherwise look alike.
    message["result"] = expected.result;
    return message;
}

class ApiCatalogueTest : public testing::ApiTest {
protected:
    ApiCatalogueTest() {
        // The login row expects "fr", so the language is fixed here instead of depending on the
        // machine that runs the test. It is set first, so that nothing in the set-up below can
        // pick up another language.
        rt::setDeviceLanguageSource([] { return std::string("fr"); });
        setupApi();
        // The tests read lastSent() before making a call of their own, so the set-up has to leave
        // at least one request sent.
        logIn();
    }
    // The language source is set through a free function and would outlive the fixture, so it is
    // taken out again for the tests that follow.
    ~ApiCatalogueTest() override { rt::setDeviceLanguageSource(nullptr); }
};

TEST_F(ApiCatalogueTest, EveryFunctionSendsItsModuleOpcodeParametersAndEnvelope) {
    // The rows share one logged-in session and run in table order, so a row that closes the link
    // would break the ones after it.
    for (const Row& row : catalogue(senderId())) {
        SCOPED_TRACE(row.function);
        const std::size_t before = sent().size();
        // Read before the call: the first request of the row has to take the number right after
        // the last one sent.
        int seq = lastSent().message["seq"].get<int>() + 1;
        row.call();
        const auto requests = sent();
        // Stops the test on a wrong count, because the loop below indexes both lists. It also
        // catches a call that sends more than its row lists.
        ASSERT_EQ(requests.size(), before + row.requests.size());
        for (std::size_t i = 0; i < row.requests.size(); ++i) {
            const auto& request = requests[before + i];
            EXPECT_EQ(request.module, row.requests[i].module);
            // The whole message is compared, so a missing, extra or changed member fails. The
            // number goes up per request: if irLearn starts at 20, its two messages must carry 20
            // and 21.
            EXPECT_EQ(request.message, envelope(row.requests[i], senderId(), seq++));
        }
    }
}

TEST_F(ApiCatalogueTest, ReadObjectWithAnEmptyIdSendsNothingAndCallsNothing) {
    bool called = false;
    const std::size_t before = sent().size();
    // Both callbacks set the same flag, so the test fails if the refused read is reported as
    // either a success or a failure.
    Api::readObject("", -1, [&](const Json&) { called = true; }, [&](int) { called = true; });
    // A probe that is known to send. With exactly one new message, it must be this one and not the
    // read before it.
    Api::log("next");
    ASSERT_EQ(sent().size(), before + 1);
    // The empty read took no sequence number either.
    EXPECT_EQ(lastSent().message["seq"], sent()[before - 1].message["seq"].get<int>() + 1);
    EXPECT_FALSE(called);
}

TEST_F(ApiCatalogueTest, TheOfflineGuardRefusesTheControlRequestsWhileTheGatewayIsOffline) {
    // Both callbacks are given, yet the checks below concern only the dialog and the wire. The
    // index of opDevice matters, as the test picks it out by position.
    const std::vector<std::pair<const char*, std::function<void()>>> guarded = {
        {"opMobileGroup", [] { Api::opMobileGroup("group-1", 1, S, F); }},
        {"opMobileScene", [] { Api::opMobileScene("scene-1", S, F); }},
        {"opDevice", [] { Api::opDevice("relay-1", 1, S, F); }},
        {"configureGroup", [] { Api::configureGroup("key-0", Json::object(), false, S, F); }},
        {"configureAssociate", [] { Api::configureAssociate("relay-1", "relay-2", S, F); }},
    };
    // Both marks are taken before the first call, and the later checks are written as offsets from
    // them.
    const int seqBefore = lastSent().message["seq"].get<int>();
    const std::size_t sentBefore = sent().size();

    // Before any gateway is known the requests go out.
    HelperManager::setGateway(nullptr);
    // Entry 2 is opDevice. It takes the number seqBefore + 1 and is the one message the later
    // count allows for.
    guarded[2].second();
    EXPECT_EQ(sent().size(), sentBefore + 1);

    auto gateway = AccessorFactory::singleton().deserialize(
        {{"id", "gw-1"}, {"accessorType", 129}, {"version", 1}, {"online", false}});
    // The cast needs the record to have become a Gateway. If it gave null, the guard would be off
    // as above and the loop's first count check would fail.
    HelperManager::setGateway(std::dynamic_pointer_cast<Gateway>(gateway));
    for (const auto& [function, call] : guarded) {
        SCOPED_TRACE(function);
        call();
        // Still the single message from before the gateway was known; a refused call must not add
        // to it.
        EXPECT_EQ(sent().size(), sentBefore + 1);
        EXPECT_EQ(topDialogText(), "Gateway is offline, the function doesn't work.");
    }
    // The refusals do not share a dialog: five calls leave five open, one on top of the other.
    EXPECT_EQ(dialogs().size(), guarded.size());

    // Other requests are not guarded, and none of the refused took a number.
    Api::log("after");
    // The first opDevice took seqBefore + 1 and this log takes seqBefore + 2. Had the five refused
    // calls used numbers, it would be seqBefore + 7.
    EXPECT_EQ(lastSent().message["seq"], seqBefore + 2);

    // Online again: sent.
    AccessorFactory::singleton().deserialize({{"id", "gw-1"}, {"accessorType", 129}, {"version", 2}, {"online", true}});
    // HelperManager is not given the gateway again, so the newer record, version 2 under the same
    // id, has to update the object it already holds.
    Api::opDevice("relay-1", 0);
    EXPECT_EQ(lastSent().message["opcode"], "op_device");
}

}  // namespace
}  // namespace hovrel
