/*
 * Feeds one decoder a series of zlib-compressed JSON answers and checks both the decoded values
 * and how much buffer stays allocated between calls. The order matters: the small answer has to
 * leave a buffer behind first, so that the zero after the large one shows a release.
 */
#include "app/managers/api_answer_decoder.h"

#include "runtime/json/json.h"
#include "runtime/net/zlib_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace hovrel {
namespace {

using Json = rt::Json;

rt::Bytes payloadOf(const Json& answer) { return rt::zlibCompress(rt::bytesOf(answer.dump())); }

TEST(ApiAnswerDecoderTest, KeepsTheBufferOfOrdinaryAnswersForTheNextAndGivesBackThatOfAVeryLongOne) {
    ApiAnswerDecoder decoder;
    const Json small = {{"opcode", "result"}, {"seq", 1}, {"data", {{"name", "客厅"}}}};
    // The text alone is KEPT_BUFFER_BYTES long, so the JSON around it pushes the whole answer past
    // the limit.
    const Json large = {{"opcode", "event"}, {"text", std::string(ApiAnswerDecoder::KEPT_BUFFER_BYTES, 'x')}};

    EXPECT_EQ(decoder.decode(payloadOf(small)), small);
    EXPECT_GT(decoder.keptBufferBytes(), 0u);
    EXPECT_LE(decoder.keptBufferBytes(), ApiAnswerDecoder::KEPT_BUFFER_BYTES);

    EXPECT_EQ(decoder.decode(payloadOf(large)), large);
    EXPECT_EQ(decoder.keptBufferBytes(), 0u);

    // Neither a long answer nor a failed one leaves anything in the next.
    std::string error;
    EXPECT_FALSE(decoder.decode(rt::zlibCompress(rt::bytesOf(R"({"opcode":"result","seq":)")), &error));
    EXPECT_NE(error.find("is not JSON"), std::string::npos) << error;
    EXPECT_EQ(decoder.decode(payloadOf(small)), small);
}

}  // namespace
}  // namespace hovrel
