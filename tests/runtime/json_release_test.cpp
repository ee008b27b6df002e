/*
 * Checks that emptying a JSON value leaves containers empty but of the same type, and leaves texts
 * and numbers as they were. The cases run up to 100000 nested arrays, a depth at which a release
 * that recursed once per level could exhaust the stack.
 */
#include "runtime/json/json_release.h"

#include "runtime/json/json.h"

#include <gtest/gtest.h>

#include <string>

namespace rt {
namespace {

// Nested `depth` arrays around one object.
Json nestedArrays(int depth) {
    // Built from the inside out: depth 2 gives [[leaf, 0], 1]. The moves matter, since copying
    // would duplicate the whole tree at each level.
    Json value = Json::object({{"leaf", "a text that does not fit in place"}});
    for (int i = 0; i < depth; ++i) {
        Json around = Json::array();
        around.push_back(std::move(value));
        around.push_back(i);
        value = std::move(around);
    }
    return value;
}

TEST(JsonReleaseTest, EmptiesTreesOfEveryShapeAndNestingAndKeepsTheirType) {
    struct {
        const char* what;
        Json value;
        Json emptied;
    } cases[] = {
        {"record", Json::parse(R"({"id": "r1", "a": {"b": [1, {"c": "long enough to be on the heap"}]}, "n": null})"),
         Json::object()},
        {"array of containers", Json::parse(R"([[], {}, [[]], {"k": {}}])"), Json::array()},
        {"nesting at the bound", nestedArrays(63), Json::array()},
        {"nesting past the bound", nestedArrays(100000), Json::array()},
        {"text", Json("a text"), Json("a text")},
        {"number", Json(7), Json(7)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        emptyLeavesFirst(c.value);
        EXPECT_EQ(c.value, c.emptied);
    }
}

}  // namespace
}  // namespace rt
