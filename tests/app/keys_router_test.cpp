/*
 * Checks how the router screen turns key presses into setting screens. The tests press keys of the
 * installation and read which of the three setting panels is active, and for which device. Presses
 * go through the fixture's simulated event message, so the route from the message to the opened
 * panel is covered as a whole. The choice of screen itself is tested case by case in the key rules
 * tests.
 */
#include "keys_fixture.h"

#include "app/screens/keys/node_associate_setting_panel_handler.h"
#include "app/screens/keys/node_group_setting_panel_handler.h"
#include "app/screens/keys/node_setting_panel_handler.h"
#include "app/screens/keys/node_vs_associate_setting_panel_handler.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

namespace hovrel::testing {
namespace {

class KeysRouterTest : public KeysScreenTest {
protected:
    // Holds the state of the three panels as one value, so a single comparison also catches a
    // panel that should have closed.
    struct Open {
        bool group;
        bool associate;
        bool virtualAssociate;
        bool operator==(const Open&) const = default;
    };
    static Open open() {
        return {NodeGroupSettingPanelHandler::singleton()->isActived(), NodeAssociateSettingPanelHandler::singleton()->isActived(),
                NodeVSAssociateSettingPanelHandler::singleton()->isActived()};
    }
};

TEST_F(KeysRouterTest, EachPressOpensTheScreenOfItsKeyAndClosesTheOthersWhileTheRouterStaysBeneath) {
    logInWithKeys();
    openRouter();
    const auto& router = NodeSettingPanelHandler::singleton();
    EXPECT_EQ(textOf(*router->panel(), "tfInfo"), "Touch switch's local or area key.");
    struct Step {
        const char* deviceId;
        Open open;
        std::string masterOnTop;
    };
    // The steps share one login and build on each other, so their order matters. The last three
    // expect the screen left by the PORCH step, which shows that an unsuitable press neither opens
    // nor closes anything.
    const Step steps[] = {
        {AREA_KEY, {true, false, false}, AREA_KEY},
        {LAMP, {false, true, false}, LAMP},
        {IR_AREA_KEY, {true, false, false}, IR_AREA_KEY},
        {VS_TWO, {false, false, true}, VS_TWO},
        {PORCH, {false, true, false}, PORCH},
        {SOCKET, {false, true, false}, PORCH},      // a socket opens nothing
        {"node2_4", {false, true, false}, PORCH},   // nor a curtain
        {"nowhere_4", {false, true, false}, PORCH}, // nor a device that cannot be had
    };
    for (const auto& [deviceId, expected, masterOnTop] : steps) {
        SCOPED_TRACE(deviceId);
        press(deviceId);
        serveReads(Json::array());
        finishFadeOut();
        EXPECT_EQ(open(), expected);
        EXPECT_TRUE(router->isActived());
        // Every step expects exactly one open panel, so the last branch can stand for the virtual
        // switch.
        const std::string& onTop = expected.group       ? NodeGroupSettingPanelHandler::singleton()->deviceId()
                                   : expected.associate ? NodeAssociateSettingPanelHandler::singleton()->deviceId()
                                                        : NodeVSAssociateSettingPanelHandler::singleton()->deviceId();
        EXPECT_EQ(onTop, masterOnTop);
    }
}

TEST_F(KeysRouterTest, PressesWhileTheRouterIsClosedOpenNothing) {
    logInWithKeys();
    // One press comes before the router was ever opened and two after it was cancelled; the check
    // at the end covers both cases.
    press(LAMP);  // never opened
    openRouter();
    tapInPanel(*NodeSettingPanelHandler::singleton(), "btnCancel");
    finishFadeOut();
    ASSERT_FALSE(NodeSettingPanelHandler::singleton()->isActived());
    press(LAMP);
    press(AREA_KEY);
    EXPECT_EQ(open(), (Open{false, false, false}));
}

}  // namespace
}  // namespace hovrel::testing
