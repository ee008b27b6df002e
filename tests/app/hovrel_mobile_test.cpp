/*
 * Starts the whole application on a test stage, with sockets and storage held in memory, and
 * checks what start-up sets up and what reaches the server. launch builds the root and waits for
 * the login screen to fade in; no connection exists until Api::start. A test that needs the link
 * then lets the last socket accept and advances the loop, so that waiting work runs. sent()
 * decodes the requests from the bytes that socket received.
 */
#include "app/hovrel_mobile.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "app/objects/gateway.h"
#include "app/screens/login/login_panel_handler.h"
#include "framework/ao/accessor_factory.h"
#include "framework/subscribe/publisher.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/popup_panel_handler.h"
#include "runtime/display/key_code.h"
#include "runtime/display/stage.h"
#include "runtime/loop.h"
#include "support/api_wire.h"
#include "support/fake_socket.h"
#include "support/memory_local_storage.h"
#include "support/ui_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace hovrel::testing {
namespace {

class HovrelMobileTest : public UiTest {
protected:
    // The host is set before anything is launched, so an exit asked for by the application is
    // counted there.
    HovrelMobileTest() { stage->setHost(&host); }

    void launch() {
        root = HovrelMobile::launch(stage, HovrelMobile::Server{{"first.test"}, 9000});
        advance(PopupPanelHandler::FADE_IN_MS + 20);
    }
    // Before Api::start there is no socket to ask, and the answer is an empty list. Later the list
    // covers the newest socket alone, so requests sent over an earlier one would not appear.
    std::vector<ApiRequest> sent() { return sockets.socketCount() == 0 ? std::vector<ApiRequest>{} : apiRequestsIn(sockets.lastPeer().received()); }

    rt::testing::ScopedMemoryStorage storage;
    rt::testing::FakeSocketFactory sockets;
    // Members are destroyed in reverse order, so the root goes while the sockets and the storage
    // it uses still exist. Keep it last.
    std::shared_ptr<HovrelMobile> root;
};

TEST_F(HovrelMobileTest, StartUpBringsTheServicesUpAndOpensTheLoginScreenOnThePanelLayer) {
    launch();
    const auto& panels = PanelManager::singleton();
    EXPECT_EQ(panels->parent(), root.get());
    EXPECT_EQ(root->parent(), stage.get());
    EXPECT_DOUBLE_EQ(panels->windowHeight(), 920);
    EXPECT_DOUBLE_EQ(panels->scale(), 1);
    EXPECT_TRUE(LoginPanelHandler::singleton()->isActived());
    EXPECT_EQ(panels->children().back(), LoginPanelHandler::singleton());
    EXPECT_FALSE(StorageManager::uuid().empty());
    // 129 is the record type of a gateway, the one loaded in the last test below.
    EXPECT_TRUE(AccessorFactory::singleton().isRegistered(129));
    EXPECT_EQ(LanguageManager::singleton().translate("button_caption_login"), "Login");
    EXPECT_EQ(stage->color(), 0x000000u);
    EXPECT_EQ(sockets.socketCount(), 0u);  // nothing connects before a login
}

TEST_F(HovrelMobileTest, AnEndedSessionBringsTheLoginScreenBackOnTop) {
    launch();
    const auto& panels = PanelManager::singleton();
    auto other = std::make_shared<ConfirmPanelHandler>();
    other->start({{"info", std::string("above the login")}});
    // The login screen must be covered first, or finding it on top afterwards would prove nothing.
    ASSERT_EQ(panels->children().back(), other);
    // The loop is not advanced after this, so the screen has to come back within the publish call
    // itself.
    Publisher::publish(GameMessage(Api::EVENT_TYPE_SESSION_ENDED));
    EXPECT_EQ(panels->children().back(), LoginPanelHandler::singleton());
    EXPECT_TRUE(LoginPanelHandler::singleton()->isActived());
}

TEST_F(HovrelMobileTest, TheDeviceLanguageChoosesItsTableAndAnUnknownOneGetsEnglish) {
    for (auto [locale, expected] : {std::pair{"zh_TW.UTF-8", "登入"}, std::pair{"fr_FR.UTF-8", "Login"}}) {
        setenv("LC_ALL", locale, 1);
        // The language is chosen while the object is constructed, so the variable is needed only
        // for this line and is removed right after, before it can affect other tests.
        HovrelMobile start(stage);
        unsetenv("LC_ALL");
        EXPECT_EQ(LanguageManager::singleton().translate("button_caption_login"), expected) << locale;
    }
}

TEST_F(HovrelMobileTest, TheBackKeyOnTheLoginScreenExitsAndOtherKeysGoOn) {
    launch();
    // The other key is tried first, while the exit count is still 0, to show that it is neither
    // consumed nor taken as a wish to leave.
    EXPECT_FALSE(stage->keyDown('A'));
    EXPECT_EQ(host.exits, 0);
    EXPECT_TRUE(stage->keyDown(rt::KeyCode::BACK));
    EXPECT_EQ(host.exits, 1);
}

TEST_F(HovrelMobileTest, ErrorsAndActivationBeforeTheLinkStartsAreNeverSent) {
    launch();
    // The guard catches the exception and hands it to the application's error handling. With no
    // link started the report must be dropped: if it were queued, it would go out as soon as the
    // connection is accepted below.
    rt::Loop::current().runGuarded([] { throw std::runtime_error("broken before the link"); });
    stage->deactivate();
    stage->activate();
    advance(100);
    Api::start("owner", 1);
    sockets.lastPeer().acceptConnect();
    advance(100);
    ASSERT_EQ(sockets.socketCount(), 1u);
    EXPECT_TRUE(sent().empty()) << "nothing waited in the queue for the link";
}

TEST_F(HovrelMobileTest, AnUncaughtErrorAfterLoginIsReportedAsClientLog) {
    launch();
    // The callback logs in once the link is up, so the error that follows falls in a running
    // session.
    Api::start("owner", 1, [] { Api::login("owner123"); });
    sockets.lastPeer().acceptConnect();
    // Advancing by 0 runs the work that is already due without letting time pass, so no timer with
    // a delay can add requests.
    advance(0);
    rt::Loop::current().runGuarded([] { throw std::runtime_error("broken after connect"); });
    advance(0);
    const auto requests = sent();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().message["opcode"], "client_log");
    EXPECT_NE(requests.back().message.dump().find("broken after connect"), std::string::npos);
}

TEST_F(HovrelMobileTest, ARecordLoadReadsTheRecordWithVersionMinusOneAndHandsOverWhatCameBack) {
    launch();
    Api::start("owner", 1);
    sockets.lastPeer().acceptConnect();
    advance(0);
    std::vector<std::string> arrived;
    AccessorFactory::singleton().loadAs<Gateway>("gw1", [&](const std::shared_ptr<Gateway>& gateway) {
        // A load that finds nothing would be noted as none, so the final comparison tells a
        // missing record from a callback that never ran.
        arrived.push_back(gateway ? gateway->id() : "none");
    });
    const ApiRequest read = sent().back();
    EXPECT_EQ(read.message["opcode"], "read_object");
    EXPECT_EQ(read.message["id"], "gw1");
    EXPECT_EQ(read.message["ver"], -1);
    // The answer repeats the seq of the request, which is how a result finds the call that waits
    // for it; a fixed number here would depend on how many requests went before.
    sockets.lastPeer().send(apiAnswerFrame(
        {{"opcode", "result"}, {"seq", read.message["seq"]}, {"ret", 0},
         {"data", {{"objects", {{{"accessorType", 129}, {"id", "gw1"}, {"version", 3}}}}}}}));
    advance(0);
    // A single entry shows that the callback ran once and got the record that the answer carried.
    EXPECT_EQ(arrived, std::vector<std::string>{"gw1"});
}

}  // namespace
}  // namespace hovrel::testing
