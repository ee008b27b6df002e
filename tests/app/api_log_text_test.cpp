/*
 * Checks logTextOf against a complete masked dump of the same value. With enough room the two are
 * equal; with too little, the result is a prefix of that dump, ended between characters and
 * followed by the cut mark and the byte count that the caller passed in.
 */
#include "app/managers/api_log_text.h"

#include "app/managers/api_secret_mask.h"
#include "runtime/json/json.h"
#include "runtime/text/utf.h"

#include <gtest/gtest.h>

#include <string>

namespace hovrel {
namespace {

using Json = rt::Json;

// The replace handler makes the dump substitute malformed UTF-8 instead of throwing.
std::string maskedDump(const Json& value) {
    return maskSecrets(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

TEST(ApiLogTextTest, AnUncutTextIsTheMaskedDump) {
    // The samples cover nesting, escapes and multi-byte text, and numbers a double cannot hold
    // exactly: 18446744073709551615 is the largest unsigned 64-bit value, and -9007199254740993
    // lies one beyond -2^53.
    const Json values[] = {
        nullptr,
        Json::object(),
        Json::array(),
        "客厅灯 😀",
        {{"opcode", "result"}, {"seq", 7}, {"ret", -1.5}, {"ok", true}, {"none", nullptr}},
        {{"data", {{"objects", Json::array({{{"id", "owner"}, {"password", "p"}, {"pass", {{"deep", 1}}}}})}}}},
        {{"quote\"back\\slash", "tab\tnew\nline\r\b\f \x01 \x1f \x7f"}, {"big", 18446744073709551615ULL}},
        Json::array({1e300, -0.0, 0.1, Json::array({Json::array({"[[{{"})}), -9007199254740993LL}),
    };
    for (const Json& value : values) EXPECT_EQ(logTextOf(value, 4096, 10), maskedDump(value)) << value.dump();
}

TEST(ApiLogTextTest, ALongTextIsCutAtTheBoundBetweenCharactersAndSaysHowLongTheAnswerWas) {
    Json answer = {{"opcode", "result"}, {"data", Json::array()}};
    for (int i = 0; i < 2000; ++i) answer["data"].push_back({{"name", "客厅灯 😀 " + std::to_string(i)}, {"password", "x"}});
    const std::string full = maskedDump(answer);
    const std::string tail = std::string(CUT_MARK) + " (cut; the answer came in 51234 bytes)";
    // Sixty neighbouring bounds make the cut land on different bytes of the three- and four-byte
    // characters.
    for (std::size_t bound = 0; bound < 60; ++bound) {
        const std::string line = logTextOf(answer, 200 + bound, 51234);
        ASSERT_GE(line.size(), tail.size());
        const std::string head = line.substr(0, line.size() - tail.size());
        EXPECT_EQ(line.substr(head.size()), tail);
        EXPECT_LE(head.size(), 200 + bound);
        // A UTF-8 character has at most four bytes, so stepping back to its start gives up three
        // at most.
        EXPECT_GT(head.size(), 200 + bound - 4);  // at most one character short
        EXPECT_EQ(full.compare(0, head.size(), head), 0) << bound;
        EXPECT_EQ(rt::wellFormedUtf8(head), head) << bound;
    }
    // A bound equal to the length cuts nothing; one byte less must cut.
    EXPECT_EQ(logTextOf(answer, full.size(), 1), full);
    EXPECT_EQ(logTextOf(answer, full.size() - 1, 1).find(full), std::string::npos);
}

}  // namespace
}  // namespace hovrel
