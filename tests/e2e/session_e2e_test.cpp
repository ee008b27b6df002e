// The session through what the network and the server do to it: a server that
// restarts, refuses connections or answers late, as a person using the
// application meets them.

#include "app/dialogs/confirm_panel_handler.h"
#include "app/hovrel_mobile.h"
#include "app/managers/api.h"
#include "app/managers/api_link_wait.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/login/login_panel_handler.h"
#include "framework/net/multicaster/multicaster.h"
#include "framework/subscribe/publisher.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/loop.h"
#include "runtime/text/text_field.h"
#include "ui_end_to_end_test.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hovrel::testing {
namespace {

// The retries after a loss come every 5 s; a wait for one needs more than the
// default limit.
constexpr int RECONNECT_LIMIT_MS = 20000;

// Counts the losses of the link beside what the screens show, so a test can tell a silent retry
// from none at all.
class SessionTest : public UiEndToEndTest {
protected:
    // _onLoss is ready here, since members are initialised before the constructor body runs.
    SessionTest() { Publisher::multiInstall({Multicaster::EVENT_TYPE_CLOSE, Multicaster::EVENT_TYPE_ERROR}, _onLoss); }
    ~SessionTest() override {
        // The callback holds this, so it must be gone from the publisher before the fixture is.
        // Removing it takes the same object that was installed.
        Publisher::uninstall(Multicaster::EVENT_TYPE_CLOSE, _onLoss);
        Publisher::uninstall(Multicaster::EVENT_TYPE_ERROR, _onLoss);
    }

    // Null when the row or the named child is missing; callers assert on it.
    std::shared_ptr<rt::MovieClip> groupButton(int row, const char* name) {
        auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
            GroupManagerPanelHandler::singleton()->getInstanceSurface("groupList"));
        auto item = std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(list, row));
        return item ? std::dynamic_pointer_cast<rt::MovieClip>(item->getChildByName(name)) : nullptr;
    }
    // Waits until `ms` of the loop's time have passed since `sinceMs`.
    bool waitUntilPast(std::int64_t sinceMs, std::int64_t ms) {
        // The limit lies 5 s above the time waited for, so it does not cut the wait short. The
        // loop keeps running meanwhile, and with it the retries.
        return runUntil([&] { return rt::Loop::current().nowMs() - sinceMs > ms; }, static_cast<int>(ms) + 5000);
    }
    // Confirms the dialog on top when there is one.
    void dismissDialog() {
        // No dialog is fine here, unlike with a bare tapOk, where one is expected.
        if (topDialog()) tapOk();
    }
    // Expected messages go through the same translation as the application, so the tests hold no
    // wording of their own.
    std::string text(const char* key) const { return LanguageManager::singleton().translate(key); }
    // Waits for a dialog with `info` on top and at rest.
    bool waitForDialogSaying(const std::string& info, int limitMs = WAIT_LIMIT_MS) {
        return runUntil([&] { return topDialog() && topDialog()->info() == info && atRest(); }, limitMs);
    }
    // The open dialogs that show `info`.
    static int dialogsSaying(const std::string& info) {
        // Goes through the whole panel stack, not just its top, so a second copy hidden under the
        // first is counted as well.
        int count = 0;
        for (const auto& panel : PanelManager::singleton()->children())
            if (auto dialog = std::dynamic_pointer_cast<ConfirmPanelHandler>(panel)) count += dialog->info() == info;
        return count;
    }
    std::string loginField(const char* name) const {
        return std::dynamic_pointer_cast<rt::TextField>(login()->getInstanceSurface(name))->text();
    }
    // 0 while the button is ready for a tap, 1 while a login waits for its answer.
    int loginButtonState() const {
        return StateButtonHelper::getState(std::dynamic_pointer_cast<rt::MovieClip>(login()->getInstanceSurface("btnLogin")));
    }
    // Has to run before the launch, since the application takes the stored login when it starts.
    // `automatic` decides whether it logs in by itself or just fills the fields.
    static void storeLogin(bool automatic) {
        StorageManager::loadSaveSetting();
        StorageManager::setLoginName("owner");
        StorageManager::setLoginPassword("owner123");
        StorageManager::setRememberPassword(true);
        StorageManager::setAutoLogin(automatic);
        StorageManager::saveLoginSetting();
    }
    // A restart of the server while logged in: the loss is told, the link
    // comes back, and the server refuses the session it no longer knows.
    void restartServerUntilItRefusesTheSession() {
        ASSERT_EQ(control().restart(), 1);
        ASSERT_TRUE(waitForDialogSaying(text("network_error")));
        // Closed first, so that the refusal can be awaited as the dialog on top.
        tapOk();
        ASSERT_TRUE(waitForDialogSaying(text("api_error_9"), RECONNECT_LIMIT_MS)) << "the refusal is not told";
        EXPECT_EQ(dialogsSaying(text("api_error_9")), 1);
        EXPECT_FALSE(Api::isLogined());
    }

    // Counts close and error events alike, from 0 in each test, as every test gets a fixture of
    // its own.
    int losses = 0;

private:
    MessageCallback _onLoss = makeMessageCallback([this](const GameMessage&) { ++losses; });
};

TEST_F(SessionTest, ATapThatWaitedTooLongForTheLinkIsNotSentWhenTheLinkComesBack) {
    logInAs("owner", "owner123");
    // Refusing comes before dropping; the other way round a quick reconnection could slip in
    // between.
    control().refuseConnections(true);
    ASSERT_EQ(control().dropConnections(), 1);
    ASSERT_TRUE(runUntil([&] { return losses > 0; }));
    const auto notice = waitForDialog();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->info(), text("network_error"));
    tapOk();

    auto stale = groupButton(0, "btnOff");
    ASSERT_TRUE(stale);
    // Taken before the tap, as the tap itself lets time pass. The wait then ends at least 1 s
    // after the longest time an action may wait for the link.
    const std::int64_t staleTapAt = rt::Loop::current().nowMs();
    tap(*stale);
    ASSERT_TRUE(waitUntilPast(staleTapAt, ApiLinkWait::ACTION_MAX_WAIT_MS + 1000));

    control().refuseConnections(false);
    dismissDialog();  // a refused retry tells the loss again
    // Another row and the other button than the stale tap, so the request that arrives shows which
    // tap it came from.
    auto fresh = groupButton(1, "btnOn");
    ASSERT_TRUE(fresh);
    tap(*fresh);
    // The link returns with a later retry, hence the longer limit.
    ASSERT_TRUE(waitForRequests("op_mobile_group", 1, RECONNECT_LIMIT_MS)) << "the fresh tap never arrived";
    ASSERT_TRUE(waitForRequests("active", 1)) << "the link came back";
    const auto requests = control().requests();
    int switches = 0;
    for (const auto& request : requests) {
        // Other requests arrive too; among those that switch a group just one may exist, for the
        // bedroom with value 1.
        if (request.value("opcode", "") != "op_mobile_group") continue;
        ++switches;
        EXPECT_EQ(request.value("groupId", ""), "mobile_group_bedroom");
        EXPECT_EQ(request.value("value", -1), 1);
    }
    EXPECT_EQ(switches, 1) << "the stale tap was sent";
    // The link came back under the old session: the single login is the one from the start.
    EXPECT_EQ(requestsOf("login"), 1);
}

TEST_F(SessionTest, AServerThatForgotTheSessionBringsTheLoginBackAndAStoredAutomaticLoginLogsInAgain) {
    storeLogin(true);
    root = HovrelMobile::launch(stage, HovrelMobile::Server{{server().host()}, server().port()});
    // Nobody types or taps here; the stored automatic login has to reach the home screen by
    // itself.
    ASSERT_TRUE(runUntil([&] { return onHome() && !login()->isActived() && atRest(); }));
    restartServerUntilItRefusesTheSession();
    tapOk();
    // Confirming the refusal is enough to start the second login.
    ASSERT_TRUE(waitForRequests("login", 2)) << "no second login";
    ASSERT_TRUE(runUntil([&] { return Api::isLogined() && !login()->isActived() && atRest(); }));
    EXPECT_TRUE(GroupManagerPanelHandler::singleton()->isActived());
    // Active is not enough: the home screen must be the topmost panel, with nothing left above it.
    EXPECT_EQ(PanelManager::singleton()->children().back(), GroupManagerPanelHandler::singleton());
    EXPECT_EQ(dialogsSaying(text("api_error_9")), 0);
    // The server had dropped the session already, so the client sends no logout for it.
    EXPECT_EQ(requestsOf("logout"), 0);
}

TEST_F(SessionTest, AServerThatForgotTheSessionBringsTheLoginScreenBackWithTheStoredSettings) {
    // Without the automatic login the fields are filled from the store, so tapping the login
    // button is enough.
    storeLogin(false);
    launch();
    tapLogin();
    ASSERT_TRUE(runUntil([&] { return onHome() && atRest(); }));
    restartServerUntilItRefusesTheSession();
    tapOk();
    ASSERT_TRUE(runUntil([&] { return login()->isActived() && atRest(); }));
    EXPECT_EQ(PanelManager::singleton()->children().back(), login());
    EXPECT_EQ(loginField("tfLoginName"), "owner");
    EXPECT_EQ(loginField("tfPassword"), "owner123");
    // The button must be ready again, or the second login below could not be started.
    EXPECT_EQ(loginButtonState(), 0);
    // Still the first login alone: coming back to the login screen sends nothing by itself.
    EXPECT_EQ(requestsOf("login"), 1);

    tapLogin();
    ASSERT_TRUE(runUntil([&] { return Api::isLogined() && !login()->isActived() && atRest(); }));
    EXPECT_EQ(requestsOf("login"), 2);
}

TEST_F(SessionTest, AnAutomaticLoginThatCannotConnectTellsTheNetworkErrorOnceAndDoesNotRetry) {
    storeLogin(true);
    // Set before the launch, so that the very first connection attempt fails.
    control().refuseConnections(true);
    launch();
    ASSERT_TRUE(waitForDialogSaying(text("network_error")));
    EXPECT_EQ(loginButtonState(), 0);
    EXPECT_EQ(loginField("tfLoginName"), "owner");
    EXPECT_EQ(loginField("tfPassword"), "owner123");
    const std::int64_t toldAt = rt::Loop::current().nowMs();
    // One retry delay and a further second: a retry would have failed by then and raised losses to
    // 2.
    ASSERT_TRUE(waitUntilPast(toldAt, static_cast<std::int64_t>(Api::RETRY_DELAY_MS) + 1000));
    EXPECT_EQ(losses, 1) << "the login was retried";
    EXPECT_EQ(dialogsSaying(text("network_error")), 1);

    // The server accepts again before the tap, and the fields that stayed filled carry this login
    // through.
    control().refuseConnections(false);
    tapOk();
    tapLogin();
    EXPECT_TRUE(runUntil([&] { return onHome() && !login()->isActived() && atRest(); }));
}

TEST_F(SessionTest, ALoginLostBeforeItsAnswerEndsWithTheNetworkErrorAndTheFieldsStay) {
    launch();
    typeLogin("owner", "owner123");
    // Holds the answer back for 5 s, which leaves room to cut the connection between the request
    // and its answer.
    control().delayNextAnswer(5000, "login");
    tapLogin();
    // The request must have reached the server before the drop; otherwise this would test a failed
    // connection instead.
    ASSERT_TRUE(waitForRequests("login", 1));
    EXPECT_EQ(loginButtonState(), 1);
    ASSERT_EQ(control().dropConnections(), 1);
    ASSERT_TRUE(waitForDialogSaying(text("network_error")));
    EXPECT_EQ(dialogsSaying(text("network_error")), 1);
    EXPECT_EQ(loginButtonState(), 0);
    EXPECT_EQ(loginField("tfLoginName"), "owner");
    EXPECT_EQ(loginField("tfPassword"), "owner123");

    tapOk();
    tapLogin();
    EXPECT_TRUE(runUntil([&] { return onHome() && !login()->isActived() && atRest(); }));
    // The lost login counts as well, since the server had received it: one lost, one answered.
    EXPECT_EQ(requestsOf("login"), 2);
}

TEST_F(SessionTest, TheOfflineNoticeOfAFirstLoginStaysAboveTheHomeScreenThatOpensAfterIt) {
    control().answerNextLoginWithoutRecords();  // the account is read afterwards
    logInAs("away", "away123");
    // Saying it on top is the point: the home screen opening after the notice must not cover it.
    ASSERT_TRUE(waitForDialogSaying(text("confirm_gateway_offline_error")));
    EXPECT_EQ(dialogsSaying(text("confirm_gateway_offline_error")), 1);
    EXPECT_GE(requestsOf("read_object"), 2) << "the gateway and the account were read after the login";
    tapOk();
    // With the notice gone the home screen is what lies beneath, so no other panel was left in
    // between.
    EXPECT_EQ(PanelManager::singleton()->children().back(), GroupManagerPanelHandler::singleton());
}

}  // namespace
}  // namespace hovrel::testing
