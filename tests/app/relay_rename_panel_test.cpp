/*
 * Tests the screen that asks the user to touch switch keys so that unnamed relays can be named.
 * logInUnnamed logs in to a gateway whose relayRenamed is false, which brings the screen up; press
 * then feeds in a device_press event, and info reads the line with the counts. That line is
 * refreshed with a delay after relay updates, so tests advance the clock by REFRESH_DELAY_MS
 * before they compare it with counts.
 */
#include "area_screen_fixture.h"

#include "app/dialogs/rename_panel_handler.h"
#include "app/screens/naming/naming_routes.h"
#include "app/screens/naming/relay_rename_panel_handler.h"
#include "framework/ui/panel_manager.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

#include <string>

namespace hovrel::testing {
namespace {

class RelayRenamePanelTest : public AreaScreenTest {
protected:
    // The routes are installed before any test logs in, because the login is what brings the
    // screen up.
    RelayRenamePanelTest() { installNamingRoutes(); }

    const std::shared_ptr<RelayRenamePanelHandler>& screen() const { return RelayRenamePanelHandler::singleton(); }
    std::string info() const {
        return std::dynamic_pointer_cast<rt::TextField>(screen()->getInstanceSurface("tfInfo"))->text();
    }
    static std::string counts(int nodes, int relays, int unnamed) {
        return "Please touch the switch's local control key(Switches:" + std::to_string(nodes) +
               ", Devices:" + std::to_string(relays) + ", unnamed devices:" + std::to_string(unnamed) + ")";
    }
    // A login whose gateway has not named its relays: two switches (one an
    // IR switch), an IR controller and a node without a record.
    void logInUnnamed() {
        // The name device_unknown is what counts as unnamed, here for n0_1 and n4_1 but not for
        // n0_0. The relay ir_0 has that name too, but is left out together with its IR controller.
        logInAs("fresh", 0, Json::array(),
                {nodeRecord("n0", 0), nodeRecord("ir", 3), nodeRecord("n4", 4), deviceRecord("n0_0", "n0", "Hall", 0),
                 deviceRecord("n0_1", "n0", "device_unknown", 0), deviceRecord("ir_0", "ir", "device_unknown", 0),
                 deviceRecord("n4_1", "n4", "device_unknown", 0)},
                {{"relayRenamed", false},
                 {"nodes", {"n0", "ir", "n4", "missing"}},
                 {"nodeDeviceTypes", {{"n0", "0_1_1"}, {"ir", "0_1"}, {"n4", "0_0_1"}, {"missing", "0_1"}}}});
        finishFadeIn();
    }
    void press(const std::string& deviceId) {
        answer({{"opcode", "event"}, {"type", "device_press"}, {"deviceId", deviceId}});
        advance(0);
    }
};

TEST_F(RelayRenamePanelTest, ALoginWithUnnamedRelaysCountsTheSwitchesOncePerSecond) {
    logInUnnamed();
    ASSERT_TRUE(screen()->isActived());
    EXPECT_EQ(screen()->nodes(), (std::vector<std::string>{"n0", "n4"}));  // no IR controller
    EXPECT_EQ(screen()->relays().size(), 3u);
    EXPECT_EQ(screen()->unnamed(), (std::vector<std::string>{"n0_1", "n4_1"}));
    advance(RelayRenamePanelHandler::REFRESH_DELAY_MS);
    EXPECT_EQ(info(), counts(2, 3, 2));

    // The new version gives n0_1 a name. The line falls to zeros at once and stays there for the
    // whole delay: 100 ms before its end it still shows zeros, then 2 switches, 3 devices and 1
    // unnamed.
    receive(deviceRecord("n0_1", "n0", "Porch", 0, {{"version", 2}}));  // every relay update counts again
    EXPECT_EQ(info(), counts(0, 0, 0));
    advance(RelayRenamePanelHandler::REFRESH_DELAY_MS - 100);
    EXPECT_EQ(info(), counts(0, 0, 0));
    advance(100);
    EXPECT_EQ(info(), counts(2, 3, 1));
}

TEST_F(RelayRenamePanelTest, AKeyPressOpensTheRenameDialogForItsRelayAndASecondPressRetargetsIt) {
    logInUnnamed();
    press("n4_1");
    const auto& rename = RenamePanelHandler::singleton();
    ASSERT_TRUE(rename->isActived());
    finishFadeIn();
    auto name = std::dynamic_pointer_cast<rt::TextField>(rename->getInstanceSurface("tfName"));
    // The stored name device_unknown is shown to the user as "unnamed". The next press fills the
    // same open dialog with the name of n0_0.
    EXPECT_EQ(name->text(), "unnamed");
    press("n0_0");
    EXPECT_EQ(name->text(), "Hall");
    name->setText("Desk");
    tapOn(*rename->getInstanceSurface("btnConfirm"));
    // Pending reads are answered before lastSent is taken, as set_name is expected to be the
    // newest request only then.
    serveReads(Json::array({accountRecord("fresh", 0)}));
    const Json request = lastSent().message;
    ASSERT_EQ(request["opcode"], "set_name");
    EXPECT_EQ(request["id"], "n0_0");
    EXPECT_EQ(request["name"], "Desk");
    // The answer names n0_1 although the request was for n0_0. Since n0_0 was named from the
    // start, only this record can lower the unnamed count from 2 to 1.
    answerResult(request["seq"].get<int>(), 0, {{"objects", Json::array({deviceRecord("n0_1", "n0", "Named", 0, {{"version", 2}})})}});
    advance(RelayRenamePanelHandler::REFRESH_DELAY_MS + 100);
    EXPECT_EQ(info(), counts(2, 3, 1));
}

TEST_F(RelayRenamePanelTest, PressesOfOtherKeysOrAfterClosingOpenNothing) {
    logInUnnamed();
    // With the group's record received first, the press on n0_group is turned down for its type.
    // The press on nowhere_0 covers an id without a record.
    receive({{"accessorType", 2}, {"id", "n0_group"}, {"version", 1}, {"nodeMacAddr", "n0"}});
    press("n0_group");  // a group key, not a relay
    press("nowhere_0");
    // Reads started by the presses are answered with no records before the check, so a dialog that
    // opened late on the answer would be noticed.
    serveReads(Json::array());
    EXPECT_FALSE(RenamePanelHandler::singleton()->isActived());

    tapOn(*screen()->getInstanceSurface("btnSkip"));
    finishFadeOut();
    EXPECT_FALSE(screen()->isActived());
    // This key opened the dialog in the test above, so here the closed screen is what keeps it
    // shut.
    press("n0_0");
    EXPECT_FALSE(RenamePanelHandler::singleton()->isActived());
}

}  // namespace
}  // namespace hovrel::testing
