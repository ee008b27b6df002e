/*
 * Drives the static Api through fake sockets and a test clock to pin down when a lost link is
 * retried, on which server, and whether the user is told. A test sets the server list with
 * setupApi, then makes the current peer accept, refuse, close or fail, and lets time pass. The
 * outcome is read from three places: the number of sockets made, the open dialogs and the opcodes
 * sent. Socket counts add up over a test, closed ones included, so an unchanged count shows that
 * nothing reconnected.
 */
#include "app/managers/api.h"
#include "app/managers/api_link_wait.h"
#include "framework/net/multicaster/multicaster.h"
#include "framework/subscribe/publisher.h"
#include "runtime/net/socket_error.h"
#include "support/api_test.h"

#include <memory>
#include <string>
#include <vector>

namespace hovrel {
namespace {

using Json = rt::Json;
using rt::testing::FakeSocketPeer;

constexpr const char* NETWORK_ERROR = "Your network doesn't work!";

class ApiLinkTest : public testing::ApiTest {
protected:
    // Lets the retry delay pass; gives the peer of the connect it made.
    FakeSocketPeer& awaitRetry() {
        // The count is taken before time moves, so the two steps pin the retry to the exact
        // millisecond: no new socket at RETRY_DELAY_MS - 1, exactly one at RETRY_DELAY_MS. Call it
        // straight after the loss, since time already spent would make the retry look early. The
        // returned peer is still waiting to be accepted or refused.
        const std::size_t before = sockets.socketCount();
        advance(static_cast<std::int64_t>(Api::RETRY_DELAY_MS) - 1);
        EXPECT_EQ(sockets.socketCount(), before) << "retried early";
        advance(1);
        EXPECT_EQ(sockets.socketCount(), before + 1) << "no retry";
        return peer();
    }
    // Needs an open dialog, because the back key is expected to be taken. The fade-out is run to
    // its end so that later dialog counts see only newer dialogs.
    void closeDialog() {
        EXPECT_TRUE(pressBackKey());
        finishFadeOut();
    }
};

TEST_F(ApiLinkTest, WithTwoServersALossOfTheFirstIsRetriedSilentlyAndALossOfTheSecondShowsTheDialog) {
    setupApi();
    FakeSocketPeer& first = logIn();
    EXPECT_EQ(first.host(), FIRST_SERVER);
    EXPECT_EQ(first.port(), PORT);

    first.close();
    EXPECT_TRUE(dialogs().empty());
    FakeSocketPeer& second = awaitRetry();
    EXPECT_EQ(second.host(), SECOND_SERVER);
    second.acceptConnect();
    // The reconnect registers and tells the server it is active; it does not log in again.
    EXPECT_EQ(testing::registerIdsIn(second.received()), std::vector<std::string>{senderId()});
    EXPECT_EQ(sentOpcodes(), std::vector<std::string>{"active"});
    EXPECT_EQ(lastSent().message["actived"], true);

    // The second server is the last of the list, so its loss means that both have failed. That
    // brings up the dialog, and the next retry wraps round to the first server.
    second.fail(rt::SOCKET_ERROR_NETWORK);
    EXPECT_EQ(topDialogText(), NETWORK_ERROR);
    EXPECT_EQ(awaitRetry().host(), FIRST_SERVER);
    EXPECT_EQ(dialogs().size(), 1u);
}

TEST_F(ApiLinkTest, WithOneServerEveryLossShowsTheDialogUnlessItIsOpen) {
    setupApi({FIRST_SERVER});
    logIn().close();
    EXPECT_EQ(dialogs().size(), 1u);
    // A refused connect counts as a loss like a closed link, but the dialog from the first loss is
    // still open, so the count stays at one.
    awaitRetry().refuseConnect();
    EXPECT_EQ(dialogs().size(), 1u);

    // The retry is awaited before the dialog is closed, so that the whole delay is measured from
    // the refusal above.
    FakeSocketPeer& third = awaitRetry();
    EXPECT_EQ(third.host(), FIRST_SERVER);
    closeDialog();
    third.refuseConnect();
    EXPECT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(topDialogText(), NETWORK_ERROR);
}

TEST_F(ApiLinkTest, LossesWhileARetryIsPendingAddNothing) {
    setupApi();
    logIn().close();
    // A second report of the loss arrives while the retry is already pending. If it set up a retry
    // of its own, awaitRetry would see two new sockets instead of one.
    Publisher::publish(GameMessage(Multicaster::EVENT_TYPE_ERROR, rt::SOCKET_ERROR_NETWORK));
    awaitRetry();
    // The retry's connect is left unanswered here. Three more delays add no socket, so a pending
    // connect is not itself retried.
    advance(3 * static_cast<std::int64_t>(Api::RETRY_DELAY_MS));
    EXPECT_EQ(sockets.socketCount(), 2u);
}

TEST_F(ApiLinkTest, AfterARefusedLoginALossShowsNothingAndIsNotRetried) {
    setupApi({FIRST_SERVER});
    Api::start(USER, 1, [] { Api::login("wrong"); });
    peer().acceptConnect();
    // The refusal leaves the user logged out, which is what keeps the later loss quiet. Its own
    // dialog is closed first, so that the empty dialog list at the end speaks for the loss alone.
    answerResult(lastSent().message["seq"].get<int>(), -14);
    closeDialog();
    peer().close();
    advance(3 * static_cast<std::int64_t>(Api::RETRY_DELAY_MS));
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(sockets.socketCount(), 1u);
}

TEST_F(ApiLinkTest, InTheBackgroundNoDialogShowsButTheRetriesGoOn) {
    setupApi({FIRST_SERVER});
    logIn();
    Api::active(false);
    EXPECT_EQ(lastSent().message["opcode"], "active");
    EXPECT_EQ(lastSent().message["actived"], false);
    EXPECT_EQ(lastSent().message["result"], false);
    // With a single server a loss in the foreground would show the dialog at once, so its absence
    // here comes from active(false).
    peer().close();
    EXPECT_TRUE(dialogs().empty());
    awaitRetry();
}

TEST_F(ApiLinkTest, ActiveTrueWhileLoggedInReconnectsToTheSameServerAndSendsActiveTwice) {
    setupApi();
    logIn();
    const std::size_t before = sockets.socketCount();
    // The old link is still up, yet active(true) opens a new one. The host stays the first of the
    // two servers, because only a retry after a loss moves on through the list.
    Api::active(true, [](const Json&) {});
    ASSERT_EQ(sockets.socketCount(), before + 1);
    EXPECT_EQ(peer().host(), FIRST_SERVER);
    peer().acceptConnect();
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.message["opcode"], "active");
        EXPECT_EQ(request.message["actived"], true);
        EXPECT_EQ(request.message["result"], true);
    }
}

TEST_F(ApiLinkTest, ActiveWhileLoggedOutSendsNothing) {
    setupApi();
    Api::start(USER, 1);
    peer().acceptConnect();
    Api::active(false);
    Api::active(true, [](const Json&) {});
    EXPECT_EQ(sockets.socketCount(), 1u);
    EXPECT_TRUE(sent().empty());
}

TEST_F(ApiLinkTest, LogoutWhileARetryIsPendingStillReconnectsOnceAndSendsOnlyTheQueuedLogout) {
    setupApi();
    logIn().close();
    // The link is down, so the logout is queued and the pending retry is left in place to carry
    // it. Once connected, no "active" follows, since nobody is logged in any more.
    Api::logout();
    EXPECT_FALSE(Api::isLogined());
    FakeSocketPeer& retried = awaitRetry();
    retried.acceptConnect();
    EXPECT_EQ(sentOpcodes(), std::vector<std::string>{"logout"});
    // Losing the link again while logged out starts no retry, so the total stays at two sockets:
    // the login's and the one retry's.
    retried.close();
    advance(3 * static_cast<std::int64_t>(Api::RETRY_DELAY_MS));
    EXPECT_EQ(sockets.socketCount(), 2u);
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(ApiLinkTest, ANewStartCancelsThePendingRetrySoAQuickLoginIsNotCutOff) {
    setupApi();
    logIn().close();
    Api::logout();
    // The start connects at once and makes the second socket. A retry left over from the loss
    // would fire within the advance below and make a third. The host is still the first server
    // because the move to the next one comes with the retry, which did not run.
    Api::start("guest", 1, [] { Api::login("guest123"); });
    FakeSocketPeer& login = peer();
    EXPECT_EQ(login.host(), FIRST_SERVER);
    login.acceptConnect();
    advance(3 * static_cast<std::int64_t>(Api::RETRY_DELAY_MS));
    EXPECT_EQ(sockets.socketCount(), 2u);
    EXPECT_FALSE(login.closedByClient());
    // The logout was queued before the start and goes out first; the login is sent by the connect
    // callback after it.
    EXPECT_EQ(sentOpcodes(), (std::vector<std::string>{"logout", "login"}));
}

TEST_F(ApiLinkTest, ALogoutDuringAConnectLetsTheLinkComeUpWithoutSpeakingForTheUser) {
    setupApi();
    logIn();
    // This begins a reconnect that is still unanswered when the logout comes, so the link comes up
    // for a user who has already left.
    Api::active(true, [](const Json&) {});
    Api::logout();
    peer().acceptConnect();
    EXPECT_EQ(sentOpcodes(), std::vector<std::string>{"logout"});
}

TEST_F(ApiLinkTest, AnEmptyServerListIsReportedAndNothingConnects) {
    setupApi({});
    EXPECT_EQ(countDebugLines("[error] : Api: set up with an empty server list"), 1u);
    Api::start(USER, 1);
    EXPECT_EQ(sockets.socketCount(), 0u);
    EXPECT_EQ(countDebugLines("[error] : Api: the server list is empty; not connecting"), 1u);
}

TEST_F(ApiLinkTest, StartKeepsTheServerThatTheLastRetryChose) {
    setupApi();
    logIn().close();
    // The retry has moved to the second server. Its refusal would lead back to the first, but only
    // with the next retry, and the new start comes before that.
    awaitRetry().refuseConnect();
    Api::logout();
    Api::start(USER, 1);
    EXPECT_EQ(peer().host(), SECOND_SERVER);
}

TEST_F(ApiLinkTest, ActionsThatWaitedTooLongForTheLinkAreDroppedWithTheirCallbacksAndOneLineEach) {
    setupApi({FIRST_SERVER});
    Api::start(USER, 1);  // the connect stays pending
    const std::vector<std::string> actions = {"op_device",   "op_mobile_group", "op_mobile_scene",
                                              "ir_operate",  "blink_bee",       "blink_relay",
                                              "alarm_cancel", "alarm_mobile_group", "alarm_all"};
    // Every queued callback holds one copy of this pointer, so its use count tells how many
    // callbacks are still alive.
    const auto callbacks = std::make_shared<int>();
    const auto send = [&](const std::string& opcode) {
        Api::load(Api::MODULE_CONTROL, opcode.c_str(), nullptr, [callbacks](const Json&) {});
    };
    for (const auto& opcode : actions) send(opcode);
    send("read_object");  // not an action: waits as long as it takes
    advance(ApiLinkWait::ACTION_MAX_WAIT_MS);
    send("op_device");  // an action that has waited only briefly
    // The nine actions have now waited one millisecond over the limit, 10001 ms, while the last
    // op_device has waited 1 ms.
    advance(1);
    peer().acceptConnect();

    EXPECT_EQ(sentOpcodes(), (std::vector<std::string>{"read_object", "op_device"}));
    // Dropped requests keep their numbers: the nine actions took 0 to 8, read_object 9 and the
    // late op_device 10.
    EXPECT_EQ(lastSent().message["seq"], 10);
    // One count is the local pointer and two belong to the sent requests, which still wait for
    // their answers.
    EXPECT_EQ(callbacks.use_count(), 1 + 2) << "the dropped requests' callbacks are still held";
    EXPECT_EQ(countDebugLines("[warning] : Api: "), actions.size());
    EXPECT_EQ(countDebugLines("[warning] : Api: op_device (seq 0) waited 10001 ms for the link; not sent"), 1u);
}

}  // namespace
}  // namespace hovrel
