/*
 * Plays the server to Api: a test sends a request, answers it under the sequence number read from
 * the wire, then looks at the recorded callbacks, the open dialogs, the accessor cache or the
 * debug log. A request stays held until a success answer arrives or OK is tapped on its error
 * dialog, and several tests rest on that lifetime. Records under "objects" move to the cache
 * before a callback or event listener runs. Answers that cannot be decoded end in one error line
 * and reach neither callbacks nor dialogs.
 */
#include "app/managers/api.h"
#include "app/managers/api_answer_decoder.h"
#include "framework/ao/accessor_factory.h"
#include "framework/subscribe/publisher.h"
#include "support/api_test.h"
#include "support/relay_wire.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace hovrel {
namespace {

using Json = rt::Json;

const Json RELAY = {{"id", "relay-1"}, {"accessorType", 1}, {"version", 4}, {"name", "客厅 Ceiling"}, {"value", 1}};

// Sends requests whose callbacks record what they receive.
class ApiAnswerTest : public testing::ApiTest {
protected:
    ApiAnswerTest() {
        setupApi();
        Api::start(USER, 1);
        peer().acceptConnect();
    }

    // A request with both callbacks; gives its sequence number.
    int request() {
        // The rename is only a carrier here: the tests care about the callbacks and the number,
        // which is read back from the message just sent because Api::rename is not asked for it.
        Api::rename("relay-1", "name",
                    [this](const Json& data) {
                        successes.push_back(data);
                        // Sampled inside the callback, since a look at the cache after the answer
                        // could not tell whether the record arrived before or after the call.
                        cachedAtSuccess = AccessorFactory::singleton().loadFromCache("relay-1") != nullptr;
                    },
                    [this](int ret) { failures.push_back(ret); });
        return lastSent().message["seq"].get<int>();
    }

    std::vector<Json> successes;
    std::vector<int> failures;
    // Stays false if the success callback never runs, so a true value proves both the call and the
    // order.
    bool cachedAtSuccess = false;
};

TEST_F(ApiAnswerTest, ASuccessAnswerCallsBackWithItsDataOnceItsRecordsAreCached) {
    const int seq = request();
    const Json data = {{"objects", Json::array({RELAY})}, {"extra", 1}};
    answerResult(seq, 0, data);
    // The records moved into the cache, whole; the rest of "data" is handed on.
    ASSERT_EQ(successes, (std::vector<Json>{Json{{"extra", 1}}}));
    EXPECT_TRUE(cachedAtSuccess);
    EXPECT_EQ(AccessorFactory::singleton().loadFromCache("relay-1")->data(), RELAY);
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(dialogs().empty());

    // The entry is gone: a second answer under the number calls nothing.
    answerResult(seq, 0, data);
    EXPECT_EQ(successes.size(), 1u);

    // "ret" absent or null also means success; an answer without "data" gives null.
    const int second = request();
    answer({{"opcode", "result"}, {"seq", second}});
    const int third = request();
    // A "data" that is not an object holds no records to take out, so the 5 reaches the callback
    // as it is.
    answer({{"opcode", "result"}, {"seq", third}, {"ret", nullptr}, {"data", 5}});
    EXPECT_EQ(successes, (std::vector<Json>{Json{{"extra", 1}}, nullptr, 5}));
}

TEST_F(ApiAnswerTest, AnErrorAnswerShowsItsTextAndOkCallsTheFailureCallbackWithRetAsReceived) {
    const int seq = request();
    // The text is looked up under 5, while the callback later gets -5 with its sign.
    answerResult(seq, -5);
    EXPECT_EQ(topDialogText(), "Gateway is offline, part of functions don't work!");
    EXPECT_TRUE(failures.empty());
    // The failure callback waits for this tap; until then the list checked above is empty.
    tapOk();
    EXPECT_EQ(failures, std::vector<int>{-5});
    finishFadeOut();
    EXPECT_TRUE(dialogs().empty());

    // Answered: a later answer under the number finds nothing.
    answerResult(seq, 0);
    EXPECT_TRUE(successes.empty());
}

TEST_F(ApiAnswerTest, TheBackKeyClosesAnErrorDialogWithoutTheFailureCallbackAndTheRequestStaysHeld) {
    const int seq = request();
    answerResult(seq, 14);
    EXPECT_EQ(topDialogText(), "Username or password is wrong!");
    EXPECT_TRUE(pressBackKey());
    finishFadeOut();
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(failures.empty());

    // Closing with the back key did not settle the request, so a success under the same number
    // still finds its callback.
    answerResult(seq, 0);
    EXPECT_EQ(successes.size(), 1u);
}

TEST_F(ApiAnswerTest, ErrorTextsComeFromTheCodesAbsoluteValueAndUnreadableCodesCountAsBusy) {
    struct Case {
        Json ret;
        const char* text;
        int failure;
    };
    // The last row is the edge of the 32-bit range: the absolute value of -2147483648 does not fit
    // an int, so the text has to be built in a wider type, while the callback still gets
    // INT32_MIN. Text, fractions and booleans are not taken as codes and give RET_UNREADABLE.
    const std::vector<Case> cases = {
        {17, "api_error_17", 17},
        {-10, "The old password is wrong!", -10},
        {"busy", "Sorry, the server is busy!", Api::RET_UNREADABLE},
        {2.5, "Sorry, the server is busy!", Api::RET_UNREADABLE},
        {true, "Sorry, the server is busy!", Api::RET_UNREADABLE},
        {-2147483648LL, "api_error_2147483648", INT32_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ret.dump());
        // Emptied for each case, so that the comparison below sees just the code of this round.
        failures.clear();
        const int seq = request();
        answer({{"opcode", "result"}, {"seq", seq}, {"ret", c.ret}});
        EXPECT_EQ(topDialogText(), c.text);
        tapOk();
        EXPECT_EQ(failures, std::vector<int>{c.failure});
        finishFadeOut();
    }
}

TEST_F(ApiAnswerTest, AnswersThatNothingWaitsForShowNothing) {
    const int seq = request();
    // Without callbacks the request is sent and numbered but not held, so even an error answer
    // under its number has nobody to tell.
    Api::rename("relay-1", "no callbacks");
    const int unheld = lastSent().message["seq"].get<int>();
    // In order: a number that is not held, one never handed out, none at all, the held number as
    // text, and the held number plus a half. The last two must not be converted or rounded into a
    // match with the waiting request.
    for (const Json& answer : {Json{{"opcode", "result"}, {"seq", unheld}, {"ret", 5}},
                               Json{{"opcode", "result"}, {"seq", 999}, {"ret", 5}},
                               Json{{"opcode", "result"}, {"ret", 5}},
                               Json{{"opcode", "result"}, {"seq", std::to_string(seq)}, {"ret", 5}},
                               Json{{"opcode", "result"}, {"seq", seq + 0.5}, {"ret", 5}}}) {
        this->answer(answer);
    }
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(successes.empty());

    // A whole number written as a real still matches.
    answer({{"opcode", "result"}, {"seq", static_cast<double>(seq)}, {"ret", 0}});
    EXPECT_EQ(successes.size(), 1u);
}

TEST_F(ApiAnswerTest, AHeldRequestHasOneErrorDialogAtATimeWhileEachRequestGetsItsOwn) {
    const int first = request();
    const int second = request();
    // Code 1 opens a dialog for the first request, code 2 is dropped because that dialog is still
    // up, and code 3 opens one for the second request. That makes two dialogs from three answers.
    answerResult(first, 1);
    answerResult(first, 2);
    answerResult(second, 3);
    ASSERT_EQ(dialogs().size(), 2u);

    // Once its dialog has gone, the still-held request may show another.
    EXPECT_TRUE(pressBackKey());
    // The back key took the top dialog, the second request's. It counts as gone only after the
    // fade, which is why the fade is finished before code 4 is sent.
    finishFadeOut();
    answerResult(second, 4);
    ASSERT_EQ(dialogs().size(), 2u);
    tapOk();
    EXPECT_EQ(failures, std::vector<int>{4});
    finishFadeOut();
    tapOk();
    // The 1 comes from the dialog left underneath. Neither the dropped 2 nor the 3 closed by the
    // back key reaches a callback.
    EXPECT_EQ(failures, (std::vector<int>{4, 1}));
}

TEST_F(ApiAnswerTest, EventsArePublishedWithTheWholeAnswerAfterTheirRecordsAreCached) {
    std::vector<Json> events;
    bool cachedAtEvent = false;
    // The listener writes to locals by reference, so it has to be uninstalled before the test
    // returns.
    auto listener = makeMessageCallback([&](const GameMessage& message) {
        const auto* answer = message.ctxAs<Json>();
        ASSERT_NE(answer, nullptr);
        events.push_back(*answer);
        cachedAtEvent = AccessorFactory::singleton().loadFromCache("relay-1") != nullptr;
    });
    Publisher::install(Api::EVENT_TYPE_SERVER_EVENT, listener);
    // Here "objects" is keyed by name, while the "async" answer below uses an array; records are
    // taken from both forms.
    const Json event = {{"opcode", "event"}, {"type", "device_press"}, {"deviceId", "relay-1"},
                        {"data", {{"objects", {{"relay", RELAY}}}}}};
    answer(event);
    answer({{"opcode", "async"}, {"data", {{"objects", Json::array({{{"id", "relay-2"}, {"accessorType", 1}}})}}}});
    // The opcode decides what is published: this answer has a "type" like the event's but is not
    // passed on, and the array after it has no opcode at all.
    answer({{"opcode", "other"}, {"type", "device_press"}});
    answer(Json::array({1, 2}));
    // Only "objects" is taken out of the published answer; the emptied "data" stays as {}.
    Json withoutRecords = event;
    withoutRecords["data"] = Json::object();
    EXPECT_EQ(events, std::vector<Json>{withoutRecords});
    EXPECT_TRUE(cachedAtEvent);
    // Records of any answer reach the cache, whatever follows.
    EXPECT_NE(AccessorFactory::singleton().loadFromCache("relay-2"), nullptr);
    Publisher::uninstall(Api::EVENT_TYPE_SERVER_EVENT, listener);
}

TEST_F(ApiAnswerTest, ALongAnswerWithCharactersOfSeveralBytesDecodesToTheTextTheServerEncoded) {
    const int seq = request();
    std::string text;
    // One round is 15 bytes in UTF-8 (9 for the three characters, 4 for the emoji, 2 spaces), so
    // the text has 600000 bytes. Decoding it piece by piece would risk cutting a character at an
    // edge.
    for (int i = 0; i < 40000; ++i) text += "客厅灯 😀 ";
    answerResult(seq, 0, {{"text", text}});
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(successes[0]["text"], text);
}

TEST_F(ApiAnswerTest, UnreadableAnswersAreDroppedWithAnErrorLineThatShowsNoContent) {
    const int seq = request();
    peer().send(testing::relayFrame(rt::bytesOf("not zlib")));
    // The text is 43 bytes long and breaks off inside a string, so the parser reports byte 44, one
    // past the end.
    peer().send(testing::compressedFrame(R"({"opcode":"result","seq":0,"password":"leak)"));
    std::string deep;
    // The loop runs to the bound inclusively, giving one bracket more than MAX_NESTING_DEPTH even
    // before the enclosing object is counted.
    for (std::size_t i = 0; i <= ApiAnswerDecoder::MAX_NESTING_DEPTH; ++i) deep += "[";
    peer().send(testing::compressedFrame(R"({"opcode":"result","seq":0,"ret":0,"data":)" + deep));
    // Spaces compress to very little, so the frame is small and the limit is met only while
    // inflating. This is the second of the two "does not inflate: " lines counted below.
    peer().send(testing::compressedFrame(std::string(ApiAnswerDecoder::MAX_ANSWER_BYTES + 1, ' ')));
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(countDebugLines("[error] : Api: dropped,an answer of 8 bytes does not inflate"), 1u);
    EXPECT_EQ(countDebugLines("[error] : Api: dropped,an answer of 43 bytes is not JSON (error at byte 44)"), 1u);
    EXPECT_EQ(countDebugLines("nests deeper than 64 levels"), 1u);
    EXPECT_EQ(countDebugLines("does not inflate: "), 2u);
    for (const auto& line : debugLines()) EXPECT_EQ(line.find("leak"), std::string::npos) << line;

    // Nesting within the bound, and brackets inside texts, are fine.
    answerResult(seq, 0, {{"nested", Json::array({Json::array({"[[[[{{{{"})})}});
    EXPECT_EQ(successes.size(), 1u);
}

TEST_F(ApiAnswerTest, AnswersTheJsonLibraryRefusesOrThatAreNoObjectsGetOneLineWithoutContentAndNeverReachTheServer) {
    std::vector<std::string> escaped;
    // Collects errors that nobody caught. An exception from the JSON library that got past Api
    // would end up here instead of in a log line.
    loop().setErrorHook([&](const rt::UncaughtError& error) { escaped.push_back(error.message); });
    const int seq = request();
    struct Case {
        std::string text;
        const char* line;
    };
    const std::vector<Case> cases = {
        {R"({"opcode":"result","seq":)" + std::to_string(seq) + R"(,"data":{"leak":1e400}})",
         "is not usable JSON (error 406)"},
        {R"({"opcode":"event","leak":-1e400})", "[error] : Api: dropped,an answer of 32 bytes is not usable JSON (error 406)"},
        {R"({"opcode":"event","leak":"\uDC00"})", "is not JSON (error at byte"},
        {R"(["leak"])", "[error] : Api: dropped an answer that is not a JSON object (array)"},
        {R"("leak")", "not a JSON object (string)"},
        {"7", "not a JSON object (number)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Only lines added after this point are examined, so errors from earlier cases do not
        // count towards the single one expected.
        const std::size_t before = debugLines().size();
        peer().send(testing::compressedFrame(c.text));
        std::vector<std::string> errorLines;
        for (std::size_t i = before; i < debugLines().size(); ++i) {
            if (debugLines()[i].starts_with("[error]")) errorLines.push_back(debugLines()[i]);
        }
        ASSERT_EQ(errorLines.size(), 1u);
        EXPECT_NE(errorLines[0].find(c.line), std::string::npos) << errorLines[0];
        EXPECT_EQ(errorLines[0].find("leak"), std::string::npos) << errorLines[0];
        EXPECT_EQ(errorLines[0].find("e400"), std::string::npos) << errorLines[0];
    }
    EXPECT_TRUE(escaped.empty());
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(dialogs().empty());
    const auto opcodes = sentOpcodes();
    // "client_log" is the opcode Api::log sends, so a count of zero shows that the error lines
    // stayed local.
    EXPECT_EQ(std::count(opcodes.begin(), opcodes.end(), "client_log"), 0);
}

TEST_F(ApiAnswerTest, IllFormedUtf8IsReadAsReplacementCharactersAndTheAnswerIsUsed) {
    const int seq = request();
    // The literals are split after \xFF because a hex escape takes in as many hex digits as
    // follow, and the "b" would become part of it. \xE5\xAE are the first two bytes of a
    // three-byte character, and together they become one replacement character.
    peer().send(testing::compressedFrame(R"({"opcode":"result","seq":)" + std::to_string(seq) +
                                         "," + R"("data":{"name":"a)" + "\xFF" + "b\xE5\xAE" + R"(","k":1}})"));
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(successes[0], (Json{{"name", "a\uFFFDb\uFFFD"}, {"k", 1}}));
}

}  // namespace
}  // namespace hovrel
