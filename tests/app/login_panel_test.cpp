/*
 * Plays a user and the server around the login screen. A test opens the screen, types and taps,
 * takes the request that was sent and answers it under the same sequence number, and then calls
 * advance(0) before it looks at the outcome. Checked are the active screens, the dialogs, the
 * stored settings, the state of the Login button and the lock that holds back a second attempt.
 * The screens are singletons, so a test reads their state through the handler classes.
 */
#include "screen_fixture.h"

#include "app/managers/helper_manager.h"
#include "app/managers/storage_manager.h"
#include "app/objects/gateway.h"
#include "app/screens/home/group_manager_ovane_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/login/login_panel_handler.h"
#include "app/screens/screen_routes.h"
#include "runtime/display/key_code.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

namespace hovrel::testing {
namespace {

class LoginPanelTest : public ScreenTest {
protected:
    const std::shared_ptr<LoginPanelHandler>& login() const { return LoginPanelHandler::singleton(); }

    // Types, taps Login, accepts the connect: the login request.
    ApiRequest startLogin(const std::string& name = "owner", const std::string& password = "owner123") {
        typeLogin(name, password);
        tapOnLogin("btnLogin");
        return connectAndTakeLogin();
    }
    // An answer has to carry the number of the request it belongs to, so tests pass this on to
    // answerLogin and answerResult.
    int seqOf(const ApiRequest& request) const { return request.message["seq"].get<int>(); }
};

// Account type 0 leads to GroupManagerPanelHandler, and the other home screen must stay closed.
// Only the remember box was tapped, so the password is stored while automatic login stays off.
TEST_F(LoginPanelTest, SuccessStoresTheSettingsTakesTheGatewayAndOpensTheHomeScreenOfTheAccountType) {
    openLogin();
    tapOnLogin("btnRemember");
    const ApiRequest request = startLogin();
    EXPECT_EQ(request.message["password"], "owner123");
    EXPECT_EQ(request.message["series"], "zandrel");
    EXPECT_EQ(request.message["platform"], 1);
    // State 1 marks an attempt in progress, during which a further tap cancels. State 0 offers
    // Login again.
    EXPECT_EQ(loginState("btnLogin"), 1);

    answerLogin(seqOf(request), accountRecord("owner", 0), gatewayRecord(Json::array()));
    advance(0);
    EXPECT_EQ(StorageManager::loginName(), "owner");
    EXPECT_EQ(StorageManager::loginPassword(), "owner123");
    EXPECT_TRUE(StorageManager::rememberPassword());
    EXPECT_FALSE(StorageManager::autoLogin());
    EXPECT_EQ(HelperManager::serverTime(), 1766000000);
    ASSERT_TRUE(HelperManager::gateway());
    EXPECT_EQ(HelperManager::gateway()->id(), GATEWAY);
    EXPECT_TRUE(GroupManagerPanelHandler::singleton()->isActived());
    EXPECT_FALSE(GroupManagerOvanePanelHandler::singleton()->isActived());
    EXPECT_FALSE(login()->isLocked());
    EXPECT_TRUE(dialogs().empty());
    // The login screen is expected to be inactive only once its fade-out has run, although the
    // home screen is already active before that.
    finishFadeOut();
    EXPECT_FALSE(login()->isActived());
}

TEST_F(LoginPanelTest, AccountTypeOneOpensTheOvaneHomeScreenAndUnnamedRelaysOpenTheNaming) {
    int namings = 0;
    // Puts a counter in place of the route to the relay naming, so the test sees that it is called
    // exactly once without needing that screen.
    ScreenRoutes::current().relayRename = [&](const PanelParam&) { ++namings; };
    openLogin();
    const ApiRequest request = startLogin("ovane", "ovane123");
    answerLogin(seqOf(request), accountRecord("ovane", 1), gatewayRecord(Json::array(), {{"relayRenamed", false}}));
    advance(0);
    EXPECT_TRUE(GroupManagerOvanePanelHandler::singleton()->isActived());
    EXPECT_FALSE(GroupManagerPanelHandler::singleton()->isActived());
    EXPECT_EQ(namings, 1);
}

// The last argument of answerLogin reports the gateway as offline. The login still succeeds: the
// home screen opens, and exactly one dialog gives the notice.
TEST_F(LoginPanelTest, AnOfflineGatewayGivesTheNoticeOnceBesidesTheHomeScreen) {
    openLogin();
    const ApiRequest request = startLogin();
    answerLogin(seqOf(request), accountRecord("owner", 0), gatewayRecord(Json::array()), false);
    advance(0);
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(topDialogText(), "Gateway is offline, part of functions don't work.");
    EXPECT_TRUE(GroupManagerPanelHandler::singleton()->isActived());
}

// The password is emptied by the OK tap, not by the answer, and the login name stays for the next
// try. The lock is free at that point without LOCK_MS having to pass.
TEST_F(LoginPanelTest, AWrongPasswordShowsTheServersTextAndItsOkEmptiesThePassword) {
    openLogin();
    const ApiRequest request = startLogin("owner", "wrong");
    answerResult(seqOf(request), -14);
    advance(0);
    EXPECT_EQ(topDialogText(), "Username or password is wrong!");
    EXPECT_EQ(loginField("tfPassword"), "wrong");  // until the user confirms
    tapOk();
    EXPECT_EQ(loginField("tfPassword"), "");
    EXPECT_EQ(loginField("tfLoginName"), "owner");
    EXPECT_EQ(loginState("btnLogin"), 0);
    EXPECT_FALSE(login()->isLocked());
    EXPECT_TRUE(login()->isActived());
}

TEST_F(LoginPanelTest, ALoginAnswerOfTheWrongTypesFailsWithTheBusyTextAndLeavesTheUserLoggedOut) {
    const Json usable = {{"serverTime", 1766000000}, {"gatewayMacAddr", GATEWAY}, {"online", true}};
    // Copies the usable answer and replaces a single field, so that each failure below can be
    // traced to that field.
    const auto with = [&](const char* key, Json value) {
        Json data = usable;
        data[key] = std::move(value);
        return data;
    };
    Json withoutGateway = usable;
    withoutGateway.erase("gatewayMacAddr");
    // Nine answers that must be refused. Besides wrong types there are an empty and an absent
    // gateway address, a time of 1e300, which is too large for an integer, a time of 1.5, which is
    // not whole, a usable object wrapped in an array, and no data at all.
    const std::vector<Json> unusable = {
        with("gatewayMacAddr", 5),        with("gatewayMacAddr", ""),   withoutGateway,
        with("serverTime", "1766000000"), with("serverTime", 1e300),    with("serverTime", 1.5),
        with("online", "yes"),            Json::array({usable}),        nullptr,
    };
    openLogin();
    for (const auto& data : unusable) {
        SCOPED_TRACE(data.dump());
        // Lines of earlier rounds stay in the log, so the check is for one more than before.
        const std::size_t errorsBefore = countDebugLines("[error] : Api: the login answer cannot be used");
        answerResult(seqOf(startLogin()), 0, data);
        advance(0);
        EXPECT_EQ(topDialogText(), "Sorry, the server is busy!");
        EXPECT_EQ(countDebugLines("[error] : Api: the login answer cannot be used"), errorsBefore + 1);
        EXPECT_FALSE(Api::isLogined());
        // The dialog has to be closed and faded out before the next round can use the screen. The
        // checks after it show that a refused answer leaves the button, the lock and the gateway
        // as they were before the attempt.
        tapOk();
        finishFadeOut();
        EXPECT_EQ(loginState("btnLogin"), 0);
        EXPECT_FALSE(login()->isLocked());
        EXPECT_TRUE(login()->isActived());
        EXPECT_FALSE(HelperManager::gateway());
        EXPECT_FALSE(GroupManagerPanelHandler::singleton()->isActived());
    }
    // Absent or null optional fields are fine.
    Json sparse = {{"gatewayMacAddr", GATEWAY}, {"online", nullptr}};
    answerResult(seqOf(startLogin()), 0, sparse);
    advance(0);
    EXPECT_TRUE(Api::isLogined());
    EXPECT_TRUE(dialogs().empty());
}

// The second tap only turns the button back, while the lock of the first attempt remains. The
// third tap therefore brings the busy text and leaves the button at 0. Once LOCK_MS has passed, a
// tap starts an attempt again.
TEST_F(LoginPanelTest, ASecondTapWithinTheLockShowsLoginLockedUntilTheLockRunsOut) {
    openLogin();
    typeLogin("owner", "owner123");
    tapOnLogin("btnLogin");
    tapOnLogin("btnLogin");  // Cancel: back to Login, the attempt goes on
    EXPECT_EQ(loginState("btnLogin"), 0);
    tapOnLogin("btnLogin");
    EXPECT_EQ(topDialogText(), "The server is busy, please try again!");
    EXPECT_EQ(loginState("btnLogin"), 0);
    tapOk();
    finishFadeOut();
    advance(LoginPanelHandler::LOCK_MS);
    EXPECT_FALSE(login()->isLocked());
    tapOnLogin("btnLogin");
    EXPECT_TRUE(login()->isLocked());
    EXPECT_EQ(loginState("btnLogin"), 1);
}

// A refused login frees the lock early, but the timer of that attempt is still running when the
// second one takes the lock.
TEST_F(LoginPanelTest, AnEarlierAttemptsTimerLeavesTheLockOfALaterAttempt) {
    openLogin();
    const ApiRequest first = startLogin("owner", "wrong");
    answerResult(seqOf(first), -14);
    advance(0);
    tapOk();
    finishFadeOut();
    tapOnLogin("btnLogin");  // a second attempt, within the first one's 5000 ms
    ASSERT_TRUE(login()->isLocked());
    advance(LoginPanelHandler::LOCK_MS - 1500);  // past the first attempt's timer
    EXPECT_TRUE(login()->isLocked());
    // Together with the step before, this makes exactly LOCK_MS since the second attempt began, so
    // now its own timer frees the lock.
    advance(1500);
    EXPECT_FALSE(login()->isLocked());
}

// Cancel affects the button only. The connect is still accepted afterwards, the request is sent,
// and its answer opens the home screen.
TEST_F(LoginPanelTest, ASuccessAfterCancelStillCompletesTheLogin) {
    openLogin();
    typeLogin("owner", "owner123");
    tapOnLogin("btnLogin");
    tapOnLogin("btnLogin");
    const ApiRequest request = connectAndTakeLogin();
    answerLogin(seqOf(request), accountRecord("owner", 0), gatewayRecord(Json::array()));
    advance(0);
    EXPECT_TRUE(GroupManagerPanelHandler::singleton()->isActived());
}

// Automatic login needs a remembered password, so automatic is 1 only while remember is 1. Tapping
// btnAutoLogin from both off sets both, and tapping btnRemember then clears both. Clearing
// automatic login clears the remember box as well, as the last step shows.
TEST_F(LoginPanelTest, TheBoxesHoldAutomaticLoginToRememberedPasswords) {
    struct Case {
        const char* tapped;
        int remember;
        int automatic;
    };
    openLogin();
    // From both off: each tap in turn, and the states it leaves.
    for (const Case& step : {Case{"btnRemember", 1, 0}, Case{"btnRemember", 0, 0}, Case{"btnAutoLogin", 1, 1},
                             Case{"btnRemember", 0, 0}, Case{"btnAutoLogin", 1, 1}, Case{"btnAutoLogin", 0, 0}}) {
        tapOnLogin(step.tapped);
        EXPECT_EQ(loginState("btnRemember"), step.remember) << "after " << step.tapped;
        EXPECT_EQ(loginState("btnAutoLogin"), step.automatic) << "after " << step.tapped;
    }
    EXPECT_FALSE(StorageManager::rememberPassword());  // nothing stored by the boxes
}

// The settings must be stored before openLogin, because the activation reads them. The button is
// at 1 without a tap, and the request carries the stored password.
TEST_F(LoginPanelTest, StoredAutomaticLoginFillsTheFieldsAndLogsInAtActivation) {
    StorageManager::setLoginName("owner");
    StorageManager::setLoginPassword("owner123");
    StorageManager::setRememberPassword(true);
    StorageManager::setAutoLogin(true);
    openLogin();
    EXPECT_EQ(loginField("tfLoginName"), "owner");
    EXPECT_FALSE(login()->getInstanceSurface("tfPasswordInfo")->visible());
    EXPECT_EQ(loginState("btnLogin"), 1);
    EXPECT_EQ(connectAndTakeLogin().message["password"], "owner123");
}

// The second openLogin activates the same screen again. The hint is hidden by hand before that, so
// its return can only come from the activation.
TEST_F(LoginPanelTest, WithoutRememberedPasswordEachActivationEmptiesTheFieldsAndShowsTheHints) {
    openLogin();
    typeLogin("owner", "owner123");
    login()->getInstanceSurface("tfLoginNameInfo")->setVisible(false);
    openLogin();
    EXPECT_EQ(loginField("tfLoginName"), "");
    EXPECT_EQ(loginField("tfPassword"), "");
    EXPECT_TRUE(login()->getInstanceSurface("tfLoginNameInfo")->visible());
    EXPECT_EQ(loginField("tfLoginNameInfo"), "Input Username");
}

// A hint comes back only if its field is empty when the focus leaves. The password hint returns,
// while the name hint stays hidden because "owner" has been typed.
TEST_F(LoginPanelTest, AHintHidesWhenItsFieldIsTappedAndReturnsWhenTheEmptyFieldLosesTheFocus) {
    openLogin();
    const auto hint = login()->getInstanceSurface("tfPasswordInfo");
    pointer.tap(*login()->getInstanceSurface("tfPassword"));
    EXPECT_FALSE(hint->visible());
    pointer.tap(rt::Point{4, 4});  // outside every field: the focus goes
    EXPECT_TRUE(hint->visible());

    pointer.tap(*login()->getInstanceSurface("tfLoginName"));
    typeLogin("owner", "");
    pointer.tap(rt::Point{4, 4});
    EXPECT_FALSE(login()->getInstanceSurface("tfLoginNameInfo")->visible());  // the name is not empty
}

// When the login answer brings no account record, the client asks for it with read_object under
// the login name. An empty list of objects then ends the login, and the button is back at 0.
TEST_F(LoginPanelTest, AMissingAccountRecordBringsTheLoginScreenBack) {
    openLogin();
    const ApiRequest request = startLogin();
    answerLogin(seqOf(request), nullptr, gatewayRecord(Json::array()));
    advance(0);
    const ApiRequest read = lastSent();
    ASSERT_EQ(read.message["opcode"], "read_object");
    EXPECT_EQ(read.message["id"], "owner");
    answerResult(seqOf(read), 0, {{"objects", Json::array()}});
    advance(0);
    finishFadeOut();
    EXPECT_TRUE(login()->isActived());
    EXPECT_EQ(loginState("btnLogin"), 0);
    EXPECT_FALSE(GroupManagerPanelHandler::singleton()->isActived());
}

// The account is there but the gateway is not, and its own read finds nothing either. No home
// screen opens and, unlike with a missing account, the button stays at 1.
TEST_F(LoginPanelTest, AMissingGatewayRecordLeavesTheLoginScreenOpen) {
    openLogin();
    const ApiRequest request = startLogin();
    answerLogin(seqOf(request), accountRecord("owner", 0), nullptr);
    advance(0);
    answerWithRecords(Json::array());  // the gateway's read brings nothing
    advance(0);
    finishFadeOut();
    EXPECT_TRUE(login()->isActived());
    EXPECT_EQ(loginState("btnLogin"), 1);
    EXPECT_FALSE(GroupManagerPanelHandler::singleton()->isActived());
}

// The gateway record arrives first, so the offline notice is up before a home screen can open, as
// that waits for the account. When the account follows, the home screen must not cover the notice:
// there is still one dialog, and it is the last entry of the stack.
TEST_F(LoginPanelTest, AnOfflineNoticeThatOpenedBeforeTheAccountArrivedComesBackAboveTheHomeScreen) {
    openLogin();
    const ApiRequest request = startLogin();
    answerLogin(seqOf(request), nullptr, gatewayRecord(Json::array()), false);
    advance(0);
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_FALSE(GroupManagerPanelHandler::singleton()->isActived());
    answerWithRecords(Json::array({accountRecord("owner", 0)}));  // the account's read
    advance(0);
    EXPECT_TRUE(GroupManagerPanelHandler::singleton()->isActived());
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(stack().back(), dialogs().front());
    EXPECT_EQ(topDialogText(), "Gateway is offline, part of functions don't work.");
}

// A refused connect frees the lock at once, with no need for LOCK_MS to pass, and both fields keep
// their contents, whereas a wrong password empties one. The second half relies on this and logs in
// without typing again.
TEST_F(LoginPanelTest, ALinkLostBeforeTheAnswerEndsTheAttemptAndKeepsTheFields) {
    openLogin();
    typeLogin("owner", "owner123");
    tapOnLogin("btnLogin");
    EXPECT_EQ(loginState("btnLogin"), 1);
    peer().refuseConnect();
    EXPECT_EQ(topDialogText(), "Your network doesn't work!");
    EXPECT_EQ(loginState("btnLogin"), 0);
    EXPECT_EQ(loginField("tfLoginName"), "owner");
    EXPECT_EQ(loginField("tfPassword"), "owner123");
    EXPECT_FALSE(login()->isLocked());

    // The next Login tries again at once.
    tapOk();
    finishFadeOut();
    tapOnLogin("btnLogin");
    EXPECT_EQ(connectAndTakeLogin().message["password"], "owner123");
    EXPECT_TRUE(dialogs().empty());
}

// The key must be reported as handled, and the host must be asked to exit exactly once.
TEST_F(LoginPanelTest, TheBackKeyExitsTheApplication) {
    openLogin();
    EXPECT_TRUE(pressBackKey());
    EXPECT_EQ(host.exits, 1);
}

}  // namespace
}  // namespace hovrel::testing
