/*
 * Runs the request layer of Api against a live development server and checks both ends of the
 * link. Requests go out through Api, and their outcome is seen in callbacks, in the record cache
 * and in the recorded answers. A second connection, DevServerControl, steers the server: it drops
 * links, delays or refuses answers, sends events and lists the requests that arrived. Tests log in
 * first, and since everything arrives asynchronously they run the loop until a condition holds
 * before they check results.
 */
#include "app/objects/accessor_wrapper.h"
#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "app/objects/ir.h"
#include "app/objects/relay.h"
#include "app/dialogs/confirm_panel_handler.h"
#include "end_to_end_test.h"
#include "framework/ao/accessor_factory.h"
#include "framework/net/multicaster/multicaster.h"
#include "framework/subscribe/publisher.h"
#include "framework/ui/panel_manager.h"
#include "support/api_wire.h"
#include "support/dev_server_control.h"
#include "support/memory_local_storage.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hovrel {
namespace {

using Json = rt::Json;

// Records of the demo installation (devserver/demo_installation.json).
const std::string NODE = "00:12:4B:00:1A:00:00:";
// These ids are built from NODE, which has to stay above them, as constants of one file are
// initialized in the order of their definition. Ids with the same last byte belong to one node, so
// CEILING, WALL_LAMP and AREA_KEY share node 01.
const std::string CEILING = NODE + "01_4";
const std::string WALL_LAMP = NODE + "01_5";
const std::string KETTLE = NODE + "02_4";
const std::string CURTAIN = NODE + "03_4";
const std::string IR_CHANNEL = NODE + "04_4";
const std::string PRESENCE_NODE = NODE + "05";
const std::string HALL_LIGHT = NODE + "05_4";
const std::string AREA_KEY = NODE + "01_0";
const std::string OVANE_GATEWAY = "00:12:4B:00:0A:1B:2C:02";

// The request layer on the Qt backend against the development server, logged
// in as the owner of the demo installation.
class ApiEndToEndTest : public testing::EndToEndTest {
protected:
    // Prepares the pieces that Api relies on before any test body runs. The language is fixed to
    // English because tests compare the texts of dialogs.
    ApiEndToEndTest() {
        AccessorWrapper::setup();
        LanguageManager::singleton().useDeviceLanguage("en");
        StorageManager::loadSaveSetting();
        // Installed before Api is set up, so that no answer can arrive unrecorded. The recorder
        // already exists here although it is declared last, because members are initialized before
        // the constructor's body runs.
        Publisher::install(Multicaster::EVENT_TYPE_DATA, _answerRecorder);
        Api::setup({server().host()}, server().port());
        control = std::make_unique<testing::DevServerControl>(server().host(), server().controlPort());
    }

    // The login is sent from the callback of start and not right after the call. A failed ASSERT
    // leaves just this helper and not the test that called it, so the test then goes on without a
    // login.
    void logIn() {
        Api::start("owner", 1, [this] { Api::login("owner123", [this](const Json& data) { loginData = data; }); });
        ASSERT_TRUE(runUntil([] { return Api::isLogined(); }));
    }
    // Runs until the answer to the newest request has come.
    bool awaitAnswerTo(int seq) {
        return runUntil([&] { return answers.contains(seq); });
    }
    // The opcodes that the server received from the owner, in order.
    std::vector<std::string> receivedOpcodes() {
        std::vector<std::string> opcodes;
        for (const auto& request : control->requests()) opcodes.push_back(request["opcode"]);
        return opcodes;
    }
    // Picks the confirm dialogs out of the open panels; other kinds of panel are skipped, so an
    // empty result means that no dialog is showing.
    static std::vector<std::shared_ptr<ConfirmPanelHandler>> dialogs() {
        std::vector<std::shared_ptr<ConfirmPanelHandler>> found;
        for (const auto& panel : PanelManager::singleton()->children()) {
            if (auto dialog = std::dynamic_pointer_cast<ConfirmPanelHandler>(panel)) found.push_back(dialog);
        }
        return found;
    }

    rt::testing::ScopedMemoryStorage storage;
    std::unique_ptr<testing::DevServerControl> control;
    Json loginData;
    // Every "result" answer received, by sequence number.
    std::map<int, Json> answers;

private:
    // The message carries the raw bytes from the network, which are inflated here independently of
    // Api's own decoding. Server events share this channel and are left out by their opcode; a
    // message without an opcode reads as empty text and is left out as well.
    MessageCallback _answerRecorder = makeMessageCallback([this](const GameMessage& message) {
        const Json answer = testing::inflatedJson(*message.ctxAs<rt::Bytes>());
        if (answer.value("opcode", "") == "result") answers[answer["seq"].get<int>()] = answer;
    });
};

TEST_F(ApiEndToEndTest, LogsInAndARequestsRecordsAreCachedBeforeItsCallback) {
    logIn();
    EXPECT_EQ(loginData["gatewayMacAddr"], "00:12:4B:00:0A:1B:2C:01");
    EXPECT_EQ(loginData["online"], true);
    EXPECT_NE(AccessorFactory::singleton().loadFromCache("owner"), nullptr);

    // The ceiling light is on in the demo; switching it off brings back a new version.
    std::shared_ptr<Relay> atCallback;
    // -1 stands for a record that was missing from the cache, so it cannot be mistaken for the
    // expected value 0.
    std::int32_t valueAtCallback = -1;
    bool switched = false;
    Api::readObject(CEILING, -1, [&](const Json&) {
        // Sent from inside the first callback, so the ceiling's record has been read before it is
        // switched.
        Api::opDevice(CEILING, 0, [&](const Json&) {
            // The cache is read during the callback and not after the wait. Read later, it could
            // hold the record even if the callback had run too early.
            atCallback = AccessorFactory::singleton().loadFromCacheAs<Relay>(CEILING);
            valueAtCallback = atCallback ? atCallback->value() : -1;
            switched = true;
        });
    });
    ASSERT_TRUE(runUntil([&] { return switched; }));
    ASSERT_NE(atCallback, nullptr);
    EXPECT_EQ(valueAtCallback, 0);
    EXPECT_GT(atCallback->version(), 1);
}

TEST_F(ApiEndToEndTest, ADroppedConnectionReconnectsAndSendsActiveAndNoSecondLogin) {
    logIn();
    // The result is the number of links dropped, so 1 also shows that the client held a single
    // connection.
    ASSERT_EQ(control->dropConnections(), 1);
    // The one server is the last of the list: the dialog shows, the retry follows.
    ASSERT_TRUE(runUntil([] { return !dialogs().empty(); }));
    EXPECT_EQ(dialogs().front()->info(), "Your network doesn't work!");
    // The retry comes after a delay, so this wait gets twice RETRY_DELAY_MS.
    ASSERT_TRUE(runUntil([&] { return receivedOpcodes().size() >= 2; }, 2 * static_cast<int>(Api::RETRY_DELAY_MS)));
    EXPECT_EQ(receivedOpcodes(), (std::vector<std::string>{"login", "active"}));

    // Still logged in on the new connection.
    bool renamed = false;
    // A request that needs a login is the real proof that the server took "active" as the
    // continuation of the old session.
    Api::rename(WALL_LAMP, "Desk lamp", [&](const Json&) { renamed = true; });
    ASSERT_TRUE(runUntil([&] { return renamed; }));
    EXPECT_EQ(AccessorFactory::singleton().loadFromCacheAs<Relay>(WALL_LAMP)->name(), "Desk lamp");
}

TEST_F(ApiEndToEndTest, LogoutReachesTheServerBeforeTheLinkCloses) {
    logIn();
    Api::logout();
    // back() needs a list that is not empty, and the login already guarantees one entry. Had the
    // link closed first, the last opcode would stay "login" and the wait would time out.
    ASSERT_TRUE(runUntil([&] { return receivedOpcodes().back() == "logout"; }));
    EXPECT_FALSE(Api::isLogined());
}

TEST_F(ApiEndToEndTest, AnswersAreMatchedByTheirNumberWhateverTheirOrder) {
    logIn();
    // The request sent first is answered last. If answers were matched by arrival, the answer to
    // op_device would run the callback of set_name and the order would come out reversed.
    control->delayNextAnswer(300, "set_name");
    std::vector<std::string> order;
    Api::rename(KETTLE, "Tea", [&](const Json&) { order.push_back("set_name"); });
    Api::opDevice(KETTLE, 1, [&](const Json&) { order.push_back("op_device"); });
    ASSERT_TRUE(runUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"op_device", "set_name"}));
}

TEST_F(ApiEndToEndTest, ARefusedLoginShowsTheServersErrorAndLeavesTheUserLoggedOut) {
    // The next login gets the result -9, which the client shows as "Not login".
    control->refuseNextLogin(-9);
    bool succeeded = false;
    // Written out instead of calling logIn, because that helper demands a successful login.
    Api::start("owner", 1, [&] { Api::login("owner123", [&](const Json&) { succeeded = true; }); });
    ASSERT_TRUE(runUntil([] { return !dialogs().empty(); }));
    EXPECT_EQ(dialogs().front()->info(), "Not login");
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(Api::isLogined());
}

TEST_F(ApiEndToEndTest, ServerEventsReachTheBusWithTheirRecordsCached) {
    logIn();
    std::vector<Json> events;
    // Here the message carries decoded Json, unlike the raw bytes that the recorder of the fixture
    // gets.
    auto listener = makeMessageCallback([&](const GameMessage& message) { events.push_back(*message.ctxAs<Json>()); });
    Publisher::install(Api::EVENT_TYPE_SERVER_EVENT, listener);

    EXPECT_EQ(control->sendEvent("device_press", {{"deviceId", CEILING}}), 1);
    EXPECT_EQ(control->sendEvent("ir_press", {{"irId", IR_CHANNEL}}), 1);
    ASSERT_TRUE(runUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events[0]["type"], "device_press");
    EXPECT_EQ(events[0]["deviceId"], CEILING);
    EXPECT_EQ(events[1]["irId"], IR_CHANNEL);

    // Learning sends its outcome as an event carrying the learned code.
    Api::irLearn(IR_CHANNEL, 20, [](const Json&) {});
    ASSERT_TRUE(runUntil([&] { return events.size() == 3; }));
    EXPECT_EQ(events[2]["type"], "ir_learn");
    EXPECT_EQ(events[2]["irIdx"], 20);
    EXPECT_EQ(events[2]["successed"], 1);
    const auto ir = AccessorFactory::singleton().loadFromCacheAs<IR>(IR_CHANNEL);
    ASSERT_NE(ir, nullptr);
    // The learned code 20 is already in the cached record by the time the event has been seen, so
    // a listener can read it from the cache.
    EXPECT_NE(std::find(ir->codes().begin(), ir->codes().end(), 20), ir->codes().end());
    // The listener refers to the local events list, so it is taken off the bus before that list
    // goes away.
    Publisher::uninstall(Api::EVENT_TYPE_SERVER_EVENT, listener);
}

TEST_F(ApiEndToEndTest, TheServerAnswersEveryRequestOfTheCatalogue) {
    logIn();
    const Api::SuccessCallback S = [](const Json&) {};
    const Json relays = {{KETTLE, 1}};
    // The order matters, because each call meets the state that the earlier ones left on the
    // server. The password is changed and then changed back, the follow of ovane is deleted and
    // created again, and btnNum3 and btnAir1 are saved before they are deleted. remoter_air and
    // the bedroom group are removed after the calls that still use them.
    const std::vector<std::function<void()>> calls = {
        [&] { Api::readObject(CEILING, -1, S); },
        [&] { Api::active(false, S); },
        [&] { Api::rename(WALL_LAMP, "Desk lamp", S); },
        [&] { Api::createMobileGroup("Kitchen", relays, {}, S); },
        [&] { Api::configureMobileGroup("mobile_group_bedroom", "Bedroom", {{HALL_LIGHT, 1}}, {CURTAIN}, S); },
        [&] {
            // The scene has one device step, CEILING to 0, and one remoter key, btnPowerOff of
            // remoter_tv. The next entry passes empty lists for both.
            Api::createMobileScene("mobile_group_living", "Movie", Json::array({{{"deviceId", CEILING}, {"value", 0}}}),
                                   Json::array({{{"remoterId", "remoter_tv"}, {"key", "btnPowerOff"}}}), S);
        },
        [&] {
            Api::configureMobileScene("mobile_scene_evening", "mobile_group_living", "Evening", Json::array(),
                                      Json::array(), S);
        },
        [&] { Api::opMobileGroup("mobile_group_living", 1); },
        [&] { Api::opMobileScene("mobile_scene_evening"); },
        [&] { Api::deleteMobileScene("mobile_scene_away", "mobile_group_living", S); },
        [&] { Api::password("owner123", "owner456", S); },
        [&] { Api::password("owner456", "owner123", S); },
        [&] { Api::enableFocusUser("ovane"); },
        [&] { Api::disableFocusUser("ovane"); },
        [&] { Api::modifyFocusPassword(OVANE_GATEWAY, "ovane123", S); },
        [&] { Api::enableNotificationSetting(OVANE_GATEWAY, "home", false); },
        [&] { Api::enableNotificationSettingMobileGroup(OVANE_GATEWAY, "mobile_group_study", true); },
        [&] { Api::enableNotificationSettingRelay(OVANE_GATEWAY, "00:12:4B:00:1A:00:01:01_4", true); },
        [&] { Api::deleteFocusUser("ovane"); },
        [&] { Api::createFocusUser("ovane", "ovane123", S); },
        [&] { Api::createRegisterUser("13800001234", "alias123", S); },
        [&] { Api::deleteRegisterUser("13800001234"); },
        [&] { Api::timezone("London", 0, S); },
        [&] { Api::sendToken("token"); },
        [&] { Api::readNotification(); },
        [&] { Api::setSchedule(true, true, 1766000000, 24, KETTLE, 1); },
        [&] { Api::log("end-to-end"); },
        [&] { Api::addRemoter("mobile_group_living", "Fan", 1, S); },
        [&] { Api::saveRemoterAssociate("remoter_tv", "btnNum3", IR_CHANNEL, 2, S); },
        [&] { Api::renameRemoterAssociate("remoter_tv", "btnInfo", "Guide", S); },
        [&] { Api::deleteRemoterAssociate("remoter_tv", "btnNum3", S); },
        [&] { Api::saveRemoterCustom("remoter_air", "btnAir1", IR_CHANNEL, 3, {{"mode", 1}, {"temp", 22}, {"wind", 2}}, S); },
        [&] { Api::deleteRemoterCustom("remoter_air", "btnAir1", S); },
        [&] { Api::saveRemoterFavorite("remoter_tv", "Sport", IR_CHANNEL, {1, 1, 3}, S); },
        [&] { Api::deleteRemoterFavorite("remoter_tv", "remoter_tv_favorite_1"); },
        [&] { Api::deleteRemoter("mobile_group_living", "remoter_air"); },
        [&] { Api::alarmCancel(); },
        [&] { Api::alarmMobileGroup("mobile_group_living", true); },
        [&] { Api::alarmAll(true); },
        [&] { Api::setAutoTurnOn(HALL_LIGHT, 1, 18, 0, 23, 0, 2, 5); },
        [&] { Api::blinkBee(true); },
        [&] { Api::blinkRelay(true); },
        [&] { Api::deleteMobileGroup("mobile_group_bedroom", S); },
        [&] { Api::opDevice(CEILING, 0); },
        [&] { Api::opDevice(CURTAIN, 7); },
        [&] { Api::configureGroup(AREA_KEY, {{CEILING, 0}}, false, S); },
        [&] { Api::configureAssociate(CEILING, WALL_LAMP, S); },
        [&] { Api::irOperate(IR_CHANNEL, {0, 1}); },
        [&] { Api::enableApi(true); },
        [&] { Api::irLearn(IR_CHANNEL, 21, S); },
        [&] { Api::setIrLength(PRESENCE_NODE, 2, S); },
        [&] { Api::startIrAutoLength(); },
    };
    // The calls are made back to back without waiting for answers, so many requests are under way
    // at the same time.
    for (const auto& call : calls) call();
    // The login before, and the "enable_ir" that learning sends first.
    const std::size_t expected = calls.size() + 2;
    ASSERT_TRUE(runUntil([&] { return answers.size() >= expected; }));
    const auto requests = control->requests();
    // The 52 entries and the two extra requests make 54. An exact count also catches a call that
    // sends nothing or sends twice.
    ASSERT_EQ(requests.size(), expected);
    for (const auto& request : requests) {
        const int seq = request["seq"].get<int>();
        // Checked before the lookup, because operator[] on a map would insert an empty record for
        // a missing number. Printing the request tells which call was not answered.
        ASSERT_TRUE(answers.contains(seq)) << request.dump();
        EXPECT_EQ(answers[seq]["ret"], 0) << request.dump();
    }
}

}  // namespace
}  // namespace hovrel
