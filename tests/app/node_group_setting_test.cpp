/*
 * Exercises the screen that sets which relays a group key switches, and the clone confirmation
 * that stands between its OK and the request. Taps on the ON and OFF buttons of the rows edit a
 * local copy of the key's setting, and "group_configure" goes out after both panels were
 * confirmed. The type of the switch decides how a row behaves: an area key can have both buttons
 * lit, while a scene key has one or the other and also lists curtains. The clone panel is a
 * singleton whose checkbox keeps its value between openings.
 */
#include "keys_fixture.h"

#include "app/screens/keys/clone_group_confirm_panel_handler.h"
#include "app/screens/keys/node_associate_setting_panel_handler.h"
#include "app/screens/keys/node_group_setting_panel_handler.h"
#include "runtime/display/movie_clip.h"

#include <gtest/gtest.h>

#include <map>

namespace hovrel::testing {
namespace {

class NodeGroupSettingTest : public KeysScreenTest {
protected:
    const std::shared_ptr<NodeGroupSettingPanelHandler>& screen() const { return NodeGroupSettingPanelHandler::singleton(); }
    const std::shared_ptr<CloneGroupConfirmPanelHandler>& clone() const { return CloneGroupConfirmPanelHandler::singleton(); }
    void openFor(const std::string& key) {
        screen()->start({{"deviceId", key}});
        finishFadeIn();
    }
    // Each listed relay's buttons: "ON", "OFF", "ON OFF" or "".
    std::map<std::string, std::string> looks() {
        std::map<std::string, std::string> shown;
        // Built anew from the drawn buttons at each call. Indexing the result with a relay that is
        // not listed also gives "", so the tests check the listed ids separately.
        for (const auto& row : rowsOf(*screen())) {
            const bool on = stateOf(childClip(*row, "btnOpen")) == 1;
            const bool off = stateOf(childClip(*row, "btnClose")) == 1;
            // The space is added when both are lit: on and off give "ON OFF", off alone gives
            // "OFF".
            shown[rowIds({row})[0]] = std::string(on ? "ON" : "") + (on && off ? " " : "") + (off ? "OFF" : "");
        }
        return shown;
    }
    void tapRow(const std::string& relayId, bool onButton) { tapRowButton(*screen(), relayId, onButton ? "btnOpen" : "btnClose"); }
    // OK, then the clone confirmation's OK with the box as `checked`.
    void confirmWithClone(bool checked) {
        tapInPanel(*screen(), "btnConfirm");
        finishFadeIn();
        // Without the clone panel the taps below would have no target. A failed ASSERT leaves just
        // this helper, which must return void for it, and the calling test runs on.
        ASSERT_TRUE(clone()->isActived());
        // The box is toggled only if it differs from the wanted value, because it may still be
        // checked from an earlier confirmation.
        if (clone()->checked() != checked) tapInPanel(*clone(), "btnCheckCloneGroup");
        tapInPanel(*clone(), "btnConfirm");
        finishFadeOut();
    }
};

TEST_F(NodeGroupSettingTest, AnAreaKeyListsTheGatewaysRelaysButCurtainsFromItsStoredSetting) {
    logInWithKeys();
    openFor(AREA_KEY);
    const SwitchPicture picture = pictureOf(*screen());
    EXPECT_EQ(stateOf(picture.groupKey(0)), 1);
    EXPECT_EQ(stateOf(picture.groupKey(1)), 0);
    EXPECT_EQ(shownRelays(picture), 2);
    EXPECT_EQ(stateOf(picture.relayKey(2, 0)), 0);
    EXPECT_EQ(textIn(picture.relayKey(2, 1), "tfCaption"), "Fan");
    // The key's own relays too; no curtain, no relay of another gateway.
    EXPECT_EQ(rowIds(rowsOf(*screen())), (std::vector<std::string>{LAMP, FAN, IR_LIGHT, HALL, PORCH, VS_ONE, VS_TWO, SOCKET}));
    // Lamp is part of the stored setting and Fan is not, so the two rows start from opposite ends
    // of the cycle.
    EXPECT_EQ(looks()[LAMP], "ON OFF");
    EXPECT_EQ(looks()[FAN], "");

    // ON, ON, OFF walk a row through both lit, OFF only and none.
    tapRow(FAN, true);
    EXPECT_EQ(looks()[FAN], "ON OFF");
    tapRow(FAN, true);
    // The second ON tap puts out ON and leaves OFF lit, which is sent as 0 further down.
    EXPECT_EQ(looks()[FAN], "OFF");
    tapRow(SOCKET, false);
    tapRow(LAMP, false);
    // From both lit, one OFF tap clears the row completely, so Lamp is absent from the slaves sent
    // below.
    EXPECT_EQ(looks()[LAMP], "");
    // So far the taps have changed nothing but the local copy.
    EXPECT_TRUE(requestsOf("group_configure").empty());

    confirmWithClone(false);
    const auto sent = requestsOf("group_configure");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["id"], AREA_KEY);
    // The curtain's and the missing relay's entries go back as they were read.
    EXPECT_EQ(sent[0]["slaves"], (Json{{CURTAIN, 0}, {GONE, 1}, {FAN, 0}, {SOCKET, 0}}));
    EXPECT_EQ(sent[0]["clone"], false);
    answerResult(sent[0]["seq"].get<int>());
    advance(0);
    EXPECT_EQ(topDialogText(), "Setting operation succeeds!");
}

TEST_F(NodeGroupSettingTest, ASceneSwitchsKeysListCurtainsAndKeepOnAndOffApart) {
    // Stands in for the fixture's own record of this switch. The isScene flag is what makes its
    // keys behave as scene keys.
    Json sceneSwitch = nodeRecord(SWITCH, 0, {{"0", AREA_KEY}, {"1", SCENE_KEY}, {"4", LAMP}, {"5", FAN}});
    sceneSwitch["isScene"] = true;
    logInWithKeys(0, Json::array({sceneSwitch}));
    openFor(SCENE_KEY);
    // These are the eight relays listed for an area key, plus the curtain.
    EXPECT_EQ(rowIds(rowsOf(*screen())).size(), 9u);  // the curtain is listed
    EXPECT_EQ(looks()[FAN], "OFF");
    tapRow(FAN, true);
    // ON replaces OFF here, where the same tap on an area key would light both.
    EXPECT_EQ(looks()[FAN], "ON");
    tapRow(FAN, false);
    EXPECT_EQ(looks()[FAN], "OFF");
    tapRow(CURTAIN, true);

    confirmWithClone(true);
    const auto sent = requestsOf("group_configure");
    ASSERT_EQ(sent.size(), 1u);
    // A row with OFF lit is sent as 0 and one with ON lit as 1; relays with neither are left out.
    EXPECT_EQ(sent[0]["slaves"], (Json{{FAN, 0}, {CURTAIN, 1}}));
    EXPECT_EQ(sent[0]["clone"], true);

    // The box stays checked at the next opening; Cancel sends nothing.
    tapInPanel(*screen(), "btnConfirm");
    finishFadeIn();
    EXPECT_TRUE(clone()->checked());
    tapInPanel(*clone(), "btnCancel");
    finishFadeOut();
    EXPECT_FALSE(clone()->isActived());
    EXPECT_EQ(requestsOf("group_configure").size(), 1u);
}

TEST_F(NodeGroupSettingTest, OkWaitsForTheKeysSettingAndTheDemoAccountGetsNoConfirmation) {
    logInWithKeys(2);
    openFor(AREA_KEY);
    tapInPanel(*screen(), "btnConfirm");
    // The demo account is turned away before the clone panel opens, whereas an offline gateway is
    // noticed only after it.
    EXPECT_EQ(topDialogText(), "The demo account can not use function!");
    EXPECT_FALSE(clone()->isActived());

    openFor("node6_0");  // not cached: OK does nothing until it arrives
    tapInPanel(*screen(), "btnConfirm");
    EXPECT_FALSE(clone()->isActived());
    // There is no setting to edit or send until the key's record arrives, and settings() says so
    // with null.
    EXPECT_EQ(screen()->settings(), nullptr);
}

TEST_F(NodeGroupSettingTest, AnOfflineGatewayIsRefusedAfterTheCloneConfirmation) {
    logInWithKeys();
    receive(gatewayRecord({GROUP}, {{"version", 2}, {"online", false}, {"nodes", {SWITCH, IR_SWITCH}}}));
    openFor(AREA_KEY);
    // The helper asserts that the clone panel opens, so this also shows that the first OK does not
    // look at the gateway's connection.
    confirmWithClone(false);
    EXPECT_TRUE(requestsOf("group_configure").empty());
    EXPECT_EQ(topDialogText(), "Gateway is offline, the function doesn't work.");
}

TEST_F(NodeGroupSettingTest, ThePictureMovesToAnotherKeyOrOpensTheRelayAssociation) {
    logInWithKeys();
    openFor(AREA_KEY);
    // An unsent edit, made so that the move to another key below has something to drop.
    tapRow(FAN, true);
    const SwitchPicture picture = pictureOf(*screen());
    tapNode(*picture.groupKey(3));  // empty slot
    EXPECT_EQ(screen()->deviceId(), AREA_KEY);
    tapNode(*picture.groupKey(1));
    EXPECT_EQ(screen()->deviceId(), SCENE_KEY);
    EXPECT_EQ(stateOf(picture.groupKey(1)), 1);
    EXPECT_EQ(stateOf(picture.groupKey(0)), 0);
    EXPECT_EQ(looks()[FAN], "OFF");  // the scene key's own setting; the unsent change is dropped
    // The local copy now equals the stored setting of the scene key, with nothing left over from
    // the area key.
    EXPECT_EQ(screen()->settings(), (Json{{FAN, 0}}));

    tapNode(*picture.relayKey(2, 1));
    finishFadeOut();
    EXPECT_FALSE(screen()->isActived());
    EXPECT_TRUE(NodeAssociateSettingPanelHandler::singleton()->isActived());
    // The relay that was tapped becomes the master on the association screen.
    EXPECT_EQ(NodeAssociateSettingPanelHandler::singleton()->deviceId(), FAN);
}

}  // namespace
}  // namespace hovrel::testing
