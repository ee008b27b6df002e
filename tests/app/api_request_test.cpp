/*
 * Follows single requests from the call to the wire: how they are numbered, which common fields
 * they carry, how they wait for the link and what the log shows of them. The tests read the
 * outgoing side from the fake peer through sent() and lastSent(), and the log through
 * countDebugLines. Connecting without a login is enough here, since these requests go out for a
 * user who is not logged in.
 */
#include "app/managers/api.h"
#include "support/api_test.h"

#include <string>

namespace hovrel {
namespace {

using Json = rt::Json;

class ApiRequestTest : public testing::ApiTest {
protected:
    // Connects as USER without logging in.
    void connect() {
        Api::start(USER, 1);
        peer().acceptConnect();
    }
    // Request and answer lines share the "[api] : " prefix; `part` continues straight after it.
    std::size_t countApiLines(const std::string& part) const { return countDebugLines("[api] : " + part); }
};

TEST_F(ApiRequestTest, SequenceNumbersStartAtZeroAndEveryRequestTakesOneSentOrNot) {
    setupApi();
    // Before the first start nothing goes out, but the numbers are taken.
    Api::log("early");
    // The two early requests take 0 and 1 and are not sent later either, so the first ones on the
    // wire carry 2 and 3.
    Api::readNotification();
    connect();
    Api::log("one");
    Api::opDevice("relay-1", 1);
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].message["seq"], 2);
    EXPECT_EQ(requests[1].message["seq"], 3);
}

TEST_F(ApiRequestTest, BeforeTheFirstStartUserIdAndSenderAreNull) {
    setupApi();
    Api::log("early");
    // The text stops before the fields that follow the sender, so the check does not depend on
    // them.
    EXPECT_EQ(countApiLines("REQ,client_log,{\"log\":\"early\",\"opcode\":\"client_log\",\"userId\":null,\"sender\":null,"), 1u);
    connect();
    Api::log("late");
    EXPECT_EQ(lastSent().message["userId"], USER);
    EXPECT_EQ(lastSent().message["sender"], senderId());
}

TEST_F(ApiRequestTest, ResultIsTrueWhenEitherCallbackIsGiven) {
    setupApi();
    connect();
    Api::rename("relay-1", "a");
    // Only the failure callback is given here. The server must still be asked for a result, or
    // that callback could not be told of an error.
    Api::rename("relay-1", "b", nullptr, [](int) {});
    Api::rename("relay-1", "c", [](const Json&) {});
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].message["result"], false);
    EXPECT_EQ(requests[1].message["result"], true);
    EXPECT_EQ(requests[2].message["result"], true);
}

TEST_F(ApiRequestTest, ARequestThatDoesNotEncodeIsReportedAndTakesNoNumber) {
    setupApi();
    connect();
    bool called = false;
    // The byte 0xFF never occurs in valid UTF-8, so the name cannot be written as JSON.
    Api::rename("relay-1", std::string("bad \xFF text"), [&](const Json&) { called = true; });
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(countDebugLines("[error] : Api: the request,set_name,does not encode as JSON"), 1u);
    Api::log("next");
    // The number is still 0: the failed request gave its number back or never took it, so the
    // sequence on the wire has no gap.
    EXPECT_EQ(lastSent().message["seq"], 0);
    // Nothing was held for it: an answer under its number finds nothing.
    answerResult(0, 0);
    EXPECT_FALSE(called);
}

TEST_F(ApiRequestTest, RequestsWhileTheLinkIsDownWaitAndGoOutAfterTheRegisterPacketInOrder) {
    setupApi();
    Api::start(USER, 1, [] { Api::log("on connect"); });
    Api::log("queued 1");
    Api::log("queued 2");
    // The connect is still unanswered, so not even the register packet has gone out.
    EXPECT_TRUE(peer().received().empty());
    peer().acceptConnect();
    EXPECT_EQ(testing::registerIdsIn(peer().received()), std::vector<std::string>{senderId()});
    std::vector<std::string> logs;
    for (const auto& request : sent()) logs.push_back(request.message["log"]);
    // The queue is emptied before the start's connect callback runs, which puts "on connect" last
    // although it was handed over first.
    EXPECT_EQ(logs, (std::vector<std::string>{"queued 1", "queued 2", "on connect"}));
}

TEST_F(ApiRequestTest, LogLinesMaskEveryPasswordAndThePresentPasswordOfAChange) {
    setupApi();
    connect();
    // Each password in this test contains the word "secret", so one search over all the log lines
    // finds any that slipped through, whichever request it came from.
    Api::login("login-secret");
    Api::password("origin-secret", "new-secret");
    Api::createFocusUser("ovane", "pass-secret");
    Api::createRegisterUser("13800001234", "alias-secret");
    Api::modifyFocusPassword("gw-2", "focus-secret");
    // "origin" is a secret only as the present password of a change.
    Api::rename("relay-1", "origin");
    // Answers are logged too, so the masking must also reach keys nested in objects and arrays.
    answer({{"opcode", "event"},
            {"type", "device_press"},
            {"data", {{"objects", Json::array({{{"id", "owner"}, {"password", "answer-secret"}, {"pass", "x-secret"}}})}}}});

    for (const auto& line : debugLines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(countApiLines("REQ,password,{\"origin\":\"******\",\"password\":\"******\""), 1u);
    EXPECT_EQ(countApiLines("REQ,create_focus_user,{\"name\":\"ovane\",\"pass\":\"******\""), 1u);
    // Under the key "name" the word "origin" is an ordinary value and stays readable.
    EXPECT_EQ(countApiLines("REQ,set_name,{\"id\":\"relay-1\",\"name\":\"origin\""), 1u);
    EXPECT_EQ(countApiLines("RESP,{\"opcode\":\"event\",\"type\":\"device_press\",\"data\":{\"objects\":[{\"id\":\"owner\","
                            "\"password\":\"******\",\"pass\":\"******\"}]}}"),
              1u);
}

}  // namespace
}  // namespace hovrel
