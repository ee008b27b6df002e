/*
 * Plays the server's side of a session and checks how it ends: a login lost before its answer, a
 * login answered either way, and a "not login" refusal with and without a logged-in user. The
 * fixture counts lost-login calls, session-ended events and network dialogs, and uses a shared
 * pointer to see whether login callbacks were released. Each ending must be told once and must not
 * be followed by a reconnect.
 */
#include "app/managers/api.h"
#include "framework/net/multicaster/multicaster.h"
#include "framework/subscribe/publisher.h"
#include "runtime/net/socket_error.h"
#include "support/api_test.h"
#include "support/relay_wire.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hovrel {
namespace {

using Json = rt::Json;
using rt::testing::FakeSocketPeer;

constexpr const char* SESSION_NETWORK_ERROR = "Your network doesn't work!";
constexpr const char* NOT_LOGIN = "Not login";

// How a session begins and ends at the server's side, and what the layer
// makes of it.
class ApiSessionTest : public testing::ApiTest {
protected:
    // The constructor body runs after every member is initialized, so _onEnded is ready here
    // although it is declared last.
    ApiSessionTest() { Publisher::install(Api::EVENT_TYPE_SESSION_ENDED, _onEnded); }

    // Starts a login attempt whose login callbacks share `held`.
    void startLogin() {
        // The login is made only once the link is up, and each of its two callbacks then holds a
        // copy of `held`. While the answer is awaited they raise the use count; a refused connect
        // never gets that far. The last argument counts the attempts reported as lost.
        Api::start(
            USER, 1,
            [this] {
                Api::login("owner123", [held = held](const Json&) {}, [held = held](int) {});
            },
            [this] { ++lostCalls; });
    }
    // Counts by text, so that other dialogs, such as a refused login's, do not add to it.
    std::size_t networkErrors() const {
        std::size_t count = 0;
        for (const auto& dialog : dialogs()) count += dialog->info() == SESSION_NETWORK_ERROR ? 1 : 0;
        return count;
    }

    std::shared_ptr<int> held = std::make_shared<int>();
    int lostCalls = 0;
    int sessionEnds = 0;

private:
    MessageCallback _onEnded = makeMessageCallback([this](const GameMessage&) { ++sessionEnds; });
};

TEST_F(ApiSessionTest, ALoginWhoseLinkFailsOrIsLostBeforeTheAnswerEndsOnceWithTheNetworkDialog) {
    struct Case {
        const char* name;
        std::function<void(FakeSocketPeer&)> lose;
    };
    const std::vector<Case> cases = {
        {"refused", [](FakeSocketPeer& peer) { peer.refuseConnect(); }},
        {"closed after the login went out",
         [](FakeSocketPeer& peer) {
             peer.acceptConnect();
             peer.close();
         }},
        {"failed after the login went out",
         [](FakeSocketPeer& peer) {
             peer.acceptConnect();
             peer.fail(rt::SOCKET_ERROR_NETWORK);
         }},
    };
    setupApi({FIRST_SERVER});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lostCalls = 0;
        // All the cases run on one fixture, so sockets are compared with the count at the start of
        // the case and lostCalls is reset.
        const std::size_t sockets0 = sockets.socketCount();
        startLogin();
        c.lose(peer());
        // The same connection reporting again adds nothing.
        Publisher::publish(GameMessage(Multicaster::EVENT_TYPE_CLOSE));
        EXPECT_EQ(lostCalls, 1);
        EXPECT_EQ(networkErrors(), 1u);
        // Only the fixture's own pointer may be left, as nobody will answer this login any more.
        EXPECT_EQ(held.use_count(), 1) << "the login's callbacks are still held";
        advance(3 * static_cast<std::int64_t>(Api::RETRY_DELAY_MS));
        // The one new socket is the attempt's own; a lost login is given up, unlike the lost link
        // of a logged-in user.
        EXPECT_EQ(sockets.socketCount(), sockets0 + 1) << "retried";
        EXPECT_FALSE(Api::isLogined());
        // The dialog must be gone before the next case, which again expects exactly one.
        ASSERT_TRUE(pressBackKey());
        finishFadeOut();
    }
}

TEST_F(ApiSessionTest, TheLoginAnswerEndsTheAttemptWhateverItSays) {
    setupApi({FIRST_SERVER});
    startLogin();
    peer().acceptConnect();
    answerResult(lastSent().message["seq"].get<int>(), 0);
    Api::logout();  // a loss after a logout is no lost login either
    startLogin();
    peer().acceptConnect();
    // This attempt is refused, the earlier one succeeded. Either answer ends the attempt, so the
    // close that follows no longer counts as a lost login.
    answerResult(lastSent().message["seq"].get<int>(), -14);
    peer().close();
    EXPECT_EQ(lostCalls, 0);
    EXPECT_EQ(networkErrors(), 0u);
}

TEST_F(ApiSessionTest, ANotLoginAnswerWhileLoggedInEndsTheSessionAndTellsItOnce) {
    setupApi({FIRST_SERVER});
    FakeSocketPeer& link = logIn();
    std::vector<int> failures;
    Api::rename("relay-1", "a", nullptr, [&](int ret) { failures.push_back(ret); });
    const int first = lastSent().message["seq"].get<int>();
    // The added 1000 tells the two callbacks apart: an answer to the second rename would show up
    // as 991.
    Api::rename("relay-1", "b", nullptr, [&](int ret) { failures.push_back(ret + 1000); });
    const int second = lastSent().message["seq"].get<int>();
    Api::log("no callback");
    const int third = lastSent().message["seq"].get<int>();
    // Clears the requests sent so far, so that sent() below shows only what the refusals bring
    // about.
    link.clearReceived();

    const auto refusal = [](int seq, int ret) {
        return testing::apiAnswerFrame({{"opcode", "result"}, {"seq", seq}, {"ret", ret}});
    };
    // The refusals of a forgotten session come together.
    link.send(testing::joinBytes({refusal(first, -9), refusal(second, -9), refusal(third, 9)}));
    EXPECT_FALSE(Api::isLogined());
    EXPECT_TRUE(link.closedByClient());
    EXPECT_TRUE(sent().empty()) << "nothing, not even logout, is sent";
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(topDialogText(), NOT_LOGIN);
    EXPECT_EQ(sessionEnds, 0) << "the login screen waits until the user has read it";

    tapOk();
    finishFadeOut();
    // Only the first refusal reaches its callback; the second rename's callback is not called.
    EXPECT_EQ(failures, std::vector<int>{-9});
    // The session-ended event comes after the dialog is confirmed, and once for all three
    // refusals.
    EXPECT_EQ(sessionEnds, 1);
    advance(3 * static_cast<std::int64_t>(Api::RETRY_DELAY_MS));
    EXPECT_EQ(sockets.socketCount(), 1u) << "a logged-out layer does not reconnect";
}

TEST_F(ApiSessionTest, ANotLoginAnswerWithoutALoginIsAnErrorLikeAnyOther) {
    setupApi({FIRST_SERVER});
    Api::start(USER, 1);
    peer().acceptConnect();
    Api::rename("relay-1", "a", nullptr, [](int) {});
    answerResult(lastSent().message["seq"].get<int>(), -9);
    Api::rename("relay-1", "b", nullptr, [](int) {});
    answerResult(lastSent().message["seq"].get<int>(), -9);
    // Without a login there is no session to end, so both refusals show a dialog of their own and
    // the link stays open.
    EXPECT_EQ(dialogs().size(), 2u);
    EXPECT_FALSE(peer().closedByClient());
    tapOk();
    finishFadeOut();
    EXPECT_EQ(sessionEnds, 0);
}

}  // namespace
}  // namespace hovrel
