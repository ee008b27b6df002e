/*
 * Checks how a table of screen routes behaves when one of its entries is opened. An entry nobody
 * has filled gives false and logs its own name, while a filled one runs its opener with the given
 * parameters and logs nothing. The opener used here replaces itself while it runs, so the call
 * must survive a change of its own entry.
 */
#include "app/screens/screen_routes.h"
#include "support/process_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel {
namespace {

class ScreenRoutesTest : public testing::ProcessTest {};

TEST_F(ScreenRoutesTest, AnUntakenRouteOpensNothingAndLogsItsName) {
    EXPECT_FALSE(ScreenRoutes::open(&ScreenRoutes::trace));
    EXPECT_FALSE(ScreenRoutes::open(&ScreenRoutes::monitorSetting));
    EXPECT_EQ(debugLines(), (std::vector<std::string>{
                                "[info] : no screen has taken the route \"trace\"; nothing opened",
                                "[info] : no screen has taken the route \"monitorSetting\"; nothing opened"}));
}

TEST_F(ScreenRoutesTest, ATakenRouteOpensWithItsParametersAndMayBeRetakenWhileOpening) {
    std::vector<std::string> opened;
    ScreenRoutes::current().trace = [&](const PanelParam& param) {
        opened.push_back(param.text("groupId").value_or("none"));
        // The owner replaces its opener while the first one still runs.
        ScreenRoutes::current().trace = [&](const PanelParam&) { opened.push_back("second"); };
    };
    EXPECT_TRUE(ScreenRoutes::open(&ScreenRoutes::trace, {{"groupId", "g1"}}));
    EXPECT_TRUE(ScreenRoutes::open(&ScreenRoutes::trace));
    // The first opening reads "g1" from its parameters, and the second already reaches the
    // replacement, which ignores them, so "none" does not appear.
    EXPECT_EQ(opened, (std::vector<std::string>{"g1", "second"}));
    EXPECT_STREQ(ScreenRoutes::current().trace.name(), "trace");
    EXPECT_TRUE(debugLines().empty());
}

}  // namespace
}  // namespace hovrel
