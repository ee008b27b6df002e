/*
 * Feeds JSON text through the SAX parser into the tree builder and holds the result against the
 * library's own parser. The comparison covers values, member order, repeated members and the
 * exceptions for faulty text. A builder is made for one parse, its tree is then taken out, and a
 * depth bound given at construction can end the parse early.
 */
#include "runtime/json/json_tree_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace rt {
namespace {

Json built(const std::string& text, std::size_t maxDepth = 64) {
    JsonTreeBuilder builder(maxDepth);
    EXPECT_TRUE(Json::sax_parse(text, &builder)) << text;
    return builder.take();
}

TEST(JsonTreeBuilderTest, BuildsWhatTheParserBuildsInWireOrder) {
    std::string manyMembers = "{";
    // Members run from m40 down to m1, so wire order differs from sorted order, and there are
    // enough of them to test look-up in a larger object. The closing "m20" repeats an earlier
    // name: it keeps that place but replaces [20] with "again".
    for (int i = 40; i > 0; --i) manyMembers += "\"m" + std::to_string(i) + "\": [" + std::to_string(i) + "],";
    manyMembers += "\"m20\": \"again\"}";
    for (const std::string& text : {
             std::string(R"({"b": 1, "a": {"y": [1, -2, 3.5, true, null, "t\u00e9xt"], "x": {}}, "c": []})"),
             std::string(R"([[], [[{}]], {"k": "a long text that does not fit in place"}])"),
             std::string(R"({"b": 1, "a": 2, "c": 3, "a": {"n": 4}})"),  // "a" keeps its place, takes the last value
             // Names alike in length and last letter, some of them twice.
             std::string(R"({"xb": 1, "ab": 2, "yb": 3, "ab": 4, "xb": 5, "b": 6, "b": 7})"),
             std::string(R"("a text at the root")"),
             std::string("18446744073709551615"),
             manyMembers,
         }) {
        SCOPED_TRACE(text);
        const Json value = built(text);
        EXPECT_EQ(value, Json::parse(text));
        // The texts are compared as well, which shows the members' order directly.
        EXPECT_EQ(value.dump(), Json::parse(text).dump());
    }
    EXPECT_EQ(built(manyMembers).at("m20"), "again");
    EXPECT_EQ(built(manyMembers).at("m3"), Json::array({3}));
}

TEST(JsonTreeBuilderTest, StopsAtTheFirstContainerDeeperThanTheBound) {
    // The outer array, the object and the inner array make exactly three levels. In the second
    // text the innermost {} is a fourth, so the builder stops the parse and sax_parse returns
    // false without throwing; tooDeep() tells the reason.
    JsonTreeBuilder atTheBound(3);
    EXPECT_TRUE(Json::sax_parse(std::string(R"([{"a": [1]}])"), &atTheBound));
    EXPECT_FALSE(atTheBound.tooDeep());
    EXPECT_EQ(atTheBound.take(), Json::parse(R"([{"a": [1]}])"));

    JsonTreeBuilder beyond(3);
    EXPECT_FALSE(Json::sax_parse(std::string(R"([{"a": [{}]}])"), &beyond));
    EXPECT_TRUE(beyond.tooDeep());
}

TEST(JsonTreeBuilderTest, FaultsThrowTheParsersExceptions) {
    JsonTreeBuilder cut(64);
    EXPECT_THROW(Json::sax_parse(std::string(R"({"a": [1, 2)"), &cut), nlohmann::json::parse_error);
    JsonTreeBuilder trailing(64);
    EXPECT_THROW(Json::sax_parse(std::string("{} x"), &trailing), nlohmann::json::parse_error);
    JsonTreeBuilder tooLarge(64);
    // The text is well formed, but 1e400 exceeds the range of a double, hence a different
    // exception type.
    EXPECT_THROW(Json::sax_parse(std::string("[1e400]"), &tooLarge), nlohmann::json::out_of_range);
}

}  // namespace
}  // namespace rt
