#include "framework/log/log.h"
#include "support/process_fixture.h"

namespace hovrel {
namespace {

class LogTest : public testing::ProcessTest {};

TEST_F(LogTest, WithoutASinkEachLevelWritesItsPrefixAndCommaJoinedItems) {
    Log::info("a", 1);
    Log::warn("careful");
    Log::error("x", 2.5, true);
    Log::api("REQ", "login");
    Log::net();
    Log::debug("d");
    EXPECT_EQ(debugLines(), (std::vector<std::string>{"[info] : a,1", "[warning] : careful", "[error] : x,2.5,true",
                                                      "[api] : REQ,login", "[net] : ", "[debug] : d"}));
}

TEST_F(LogTest, ASinkReceivesTheLevelAndBlankJoinedItems) {
    std::vector<std::string> lines;
    Log::setup([&](const std::string& level, const std::string& message) { lines.push_back(level + "|" + message); });
    Log::info("a", 1);
    Log::warn("b", "c");
    EXPECT_EQ(lines, (std::vector<std::string>{"info|a 1", "warning|b c"}));
    EXPECT_TRUE(debugLines().empty());
}

}  // namespace
}  // namespace hovrel
