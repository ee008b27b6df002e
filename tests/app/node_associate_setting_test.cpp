/*
 * Exercises the two screens that tie a relay (the master) to another relay (the slave), one for
 * physical switches and one for virtual switches. A test logs in with the fixture's set of nodes,
 * opens a screen for a master and then looks at the switch picture, the list of candidate relays
 * and the requests sent. Choosing a row stays local until OK, which sends "associate_configure",
 * whereas the IR length is sent at the tap itself. Tapping a key in the picture either changes the
 * master in place or leaves for the key group screen.
 */
#include "keys_fixture.h"

#include "app/screens/keys/node_associate_setting_panel_handler.h"
#include "app/screens/keys/node_group_setting_panel_handler.h"
#include "app/screens/keys/node_vs_associate_setting_panel_handler.h"
#include "runtime/display/movie_clip.h"

#include <gtest/gtest.h>

namespace hovrel::testing {
namespace {

class NodeAssociateSettingTest : public KeysScreenTest {
protected:
    const std::shared_ptr<NodeAssociateSettingPanelHandler>& screen() const { return NodeAssociateSettingPanelHandler::singleton(); }
    void openFor(const std::string& master) {
        // May be called again while the screen is open: start() then moves it to the new master,
        // and a SwitchPicture taken earlier can still be read.
        screen()->start({{"deviceId", master}});
        finishFadeIn();
    }
    void tapRow(const std::string& relayId) { tapRowButton(*screen(), relayId, "btnChoose"); }
    std::vector<std::string> chosenRows() {
        std::vector<std::string> chosen;
        // Reads the state of the drawn button, not a stored choice, so it also proves that the
        // list was redrawn. State 1 marks a chosen row.
        for (const auto& row : rowsOf(*screen()))
            if (stateOf(childClip(*row, "btnChoose")) == 1) chosen.push_back(textOf(*row, "tfDeviceName"));
        return chosen;
    }
    // The requests "associate_configure" sent after OK.
    std::vector<Json> confirm() {
        // The result holds the earlier requests of the test as well. Callers therefore take back()
        // for the newest one, or compare sizes to show that nothing was sent.
        tapInPanel(*screen(), "btnConfirm");
        return requestsOf("associate_configure");
    }
};

TEST_F(NodeAssociateSettingTest, ThePictureShowsTheMastersSwitchWithItsRelaysNamesAssociationAndIrLength) {
    logInWithKeys();
    openFor(PORCH);
    const SwitchPicture picture = pictureOf(*screen());
    EXPECT_EQ(shownRelays(picture), 3);
    // The picture has separate keys for its three-relay and four-relay forms, and both are filled
    // although just the three-relay form is shown. Captions are read for indices 0 to 2, which
    // both forms have.
    for (int relays = 3; relays <= 4; ++relays) {
        SCOPED_TRACE(relays);
        EXPECT_EQ(textIn(picture.relayKey(relays, 0), "tfCaption"), "unnamed");
        EXPECT_EQ(textIn(picture.relayKey(relays, 1), "tfCaption"), "Hall");
        EXPECT_EQ(textIn(picture.relayKey(relays, 2), "tfCaption"), "Porch");
        EXPECT_EQ(textIn(picture.relayKey(relays, 0), "tfAssociate"), "");
        EXPECT_EQ(textIn(picture.relayKey(relays, 2), "tfAssociate"), "(Lamp)");
        // State 1 marks the master, here Porch at index 2. In the four-relay form this also checks
        // that the spare key at index 3 stays at 0.
        for (int button = 0; button < relays; ++button) EXPECT_EQ(stateOf(picture.relayKey(relays, button)), button == 2 ? 1 : 0);
    }
    for (int slot = 0; slot < SwitchPicture::GROUP_KEYS; ++slot) EXPECT_EQ(stateOf(picture.groupKey(slot)), 0);
    ASSERT_TRUE(picture.irButton()->visible());
    EXPECT_EQ(stateOf(picture.irButton()), 2);
    EXPECT_EQ(textIn(picture.irButton(), "tfCaption"), "Detect length：Long");

    // The IR length goes round 0, 1, 2 and is sent at each tap, demo account or not.
    const int lengths[] = {0, 1, 2};
    // The stored length is 2, so the first tap wraps round to 0, and the third brings the button
    // back to where it started.
    for (int length : lengths) {
        tapNode(*picture.irButton());
        EXPECT_EQ(stateOf(picture.irButton()), length);
        const auto sent = requestsOf("set_ir_length");
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back()["nodeId"], IR_SWITCH);
        EXPECT_EQ(sent.back()["length"], length);
    }
    EXPECT_EQ(requestsOf("set_ir_length").size(), 3u);

    openFor(LAMP);  // a relay switch: two relays, no IR button
    // The picture taken for Porch is read again for the new master, which shows that the same
    // picture is redrawn.
    EXPECT_EQ(shownRelays(picture), 2);
    EXPECT_FALSE(picture.irButton()->visible());
    EXPECT_EQ(stateOf(picture.relayKey(2, 0)), 1);
    // This key carried the mark of Porch, the former master, and must have lost it even though the
    // three-relay form is now hidden.
    EXPECT_EQ(stateOf(picture.relayKey(3, 2)), 0);
}

TEST_F(NodeAssociateSettingTest, TheListHoldsTheRelaysOfTheGatewaysOtherNodesWithTheAssociationChosen) {
    logInWithKeys();
    openFor(PORCH);
    // Never the master's own switch nor a node of another gateway; ordered by id.
    EXPECT_EQ(rowIds(rowsOf(*screen())), (std::vector<std::string>{LAMP, FAN, CURTAIN, VS_ONE, VS_TWO, SOCKET}));
    EXPECT_EQ(chosenRows(), (std::vector<std::string>{"Lamp"}));

    EXPECT_EQ(confirm().back()["slaveId"], LAMP);  // untouched: the stored association again
    tapRow(FAN);
    // The list holds a single choice: picking Fan also takes the mark off Lamp.
    EXPECT_EQ(chosenRows(), (std::vector<std::string>{"Fan"}));
    EXPECT_EQ(confirm().back()["slaveId"], FAN);
    tapRow(FAN);
    // A second tap on the chosen row takes the choice away. OK then sends null, which differs from
    // the "unknown" that an untouched master without association sends back.
    EXPECT_TRUE(chosenRows().empty());
    const Json cleared = confirm().back();
    EXPECT_EQ(cleared["masterId"], PORCH);
    EXPECT_TRUE(cleared["slaveId"].is_null());

    // The answer is matched to its request by seq and carries the updated Porch record along with
    // the result code 0.
    answerResult(cleared["seq"].get<int>(), 0, {{"objects", Json::array({relayAt(PORCH, "Porch", 6, {{"version", 2}, {"associateDevice", "unknown"}})})}});
    advance(0);
    EXPECT_EQ(topDialogText(), "Remote control Setting succeeds!");
}

TEST_F(NodeAssociateSettingTest, OkSendsTheStoredValueOfAMasterWithoutAssociationAndNothingBeforeTheMasterArrived) {
    logInWithKeys();
    openFor(HALL);
    // Nothing was tapped, so the stored value goes back exactly as it was read, not as null.
    EXPECT_EQ(confirm().back()["slaveId"], "unknown");

    // A master not in the cache: OK waits for its record.
    const Json late = namedRelay("node6_4", "Late", {{"deviceIdx", 4}, {"associateDevice", FAN}});
    openFor("node6_4");
    // Counted beforehand because the request for HALL is already among those sent.
    const auto before = requestsOf("associate_configure").size();
    EXPECT_EQ(confirm().size(), before);
    // Delivers the missing relay together with the node that holds it. The same OK tap now has a
    // stored association to send.
    serveReads(Json::array({late, nodeRecord("node6", 0, {{"4", "node6_4"}})}));
    EXPECT_EQ(confirm().back()["slaveId"], FAN);
}

TEST_F(NodeAssociateSettingTest, TheDemoAccountIsRefusedOnOk) {
    // With 2 the fixture logs in the demo account. The refusal comes at OK, so the screen itself
    // still opens.
    logInWithKeys(2);
    openFor(LAMP);
    EXPECT_TRUE(confirm().empty());
    EXPECT_EQ(topDialogText(), "The demo account can not use function!");
}

TEST_F(NodeAssociateSettingTest, AnOfflineGatewayIsRefusedOnOkButTheIrLengthIsStillSent) {
    logInWithKeys();
    // Received before the screen opens, so the gateway is already offline when OK is tapped.
    receive(gatewayRecord({GROUP}, {{"version", 2}, {"online", false}, {"nodes", {SWITCH, IR_SWITCH}}}));
    openFor(PORCH);
    EXPECT_TRUE(confirm().empty());
    EXPECT_EQ(topDialogText(), "Gateway is offline, the function doesn't work.");
    tapOk();
    // The refusal has to be dismissed and faded out before the picture beneath it is tapped.
    finishFadeOut();
    tapNode(*pictureOf(*screen()).irButton());
    EXPECT_EQ(requestsOf("set_ir_length").size(), 1u);
}

TEST_F(NodeAssociateSettingTest, TheSwitchPictureMovesTheMasterOrOpensTheKeyGroupSetting) {
    logInWithKeys();
    openFor(LAMP);
    // A choice made but not confirmed. It must not carry over to the next master, which the empty
    // chosenRows() below proves.
    tapRow(SOCKET);
    const SwitchPicture picture = pictureOf(*screen());
    tapNode(*picture.relayKey(2, 1));  // the fan becomes the master; the unsent choice is dropped
    EXPECT_EQ(screen()->deviceId(), FAN);
    EXPECT_EQ(stateOf(picture.relayKey(2, 1)), 1);
    EXPECT_EQ(stateOf(picture.relayKey(2, 0)), 0);
    EXPECT_TRUE(chosenRows().empty());

    tapNode(*picture.groupKey(2));  // an empty slot: nothing
    EXPECT_TRUE(screen()->isActived());
    tapNode(*picture.groupKey(1));
    // The change of screens is complete once the fade has ended, so both active states are checked
    // after it.
    finishFadeOut();
    EXPECT_FALSE(screen()->isActived());
    EXPECT_TRUE(NodeGroupSettingPanelHandler::singleton()->isActived());
    EXPECT_EQ(NodeGroupSettingPanelHandler::singleton()->deviceId(), SCENE_KEY);
}

class NodeVSAssociateSettingTest : public KeysScreenTest {};

TEST_F(NodeVSAssociateSettingTest, AVirtualSwitchShowsItsRelaysFromSlotZeroAndListsEveryOtherNodesRelays) {
    logInWithKeys();
    const auto& screen = NodeVSAssociateSettingPanelHandler::singleton();
    screen->start({{"deviceId", VS_TWO}});
    finishFadeIn();
    const SwitchPicture picture = pictureOf(*screen);
    // A virtual switch's picture has no group keys and no IR button at all: the lookups give null,
    // unlike the hidden IR button of a relay switch.
    EXPECT_FALSE(picture.groupKey(0));
    EXPECT_FALSE(picture.irButton());
    EXPECT_EQ(shownRelays(picture), 2);
    EXPECT_EQ(textIn(picture.relayKey(2, 0), "tfCaption"), "VS one");
    EXPECT_EQ(stateOf(picture.relayKey(2, 1)), 1);
    EXPECT_EQ(stateOf(picture.relayKey(2, 0)), 0);
    // Both virtual relays are left out, since they sit on the master's own node.
    EXPECT_EQ(rowIds(rowsOf(*screen)), (std::vector<std::string>{LAMP, FAN, CURTAIN, IR_LIGHT, HALL, PORCH, SOCKET}));

    tapNode(*picture.relayKey(2, 0));
    EXPECT_EQ(screen->deviceId(), VS_ONE);
    EXPECT_EQ(stateOf(picture.relayKey(2, 0)), 1);
    EXPECT_TRUE(screen->isActived());
    tapNode(*screen->getInstanceSurface("btnConfirm"));
    const auto sent = requestsOf("associate_configure");
    // Moving the master from VS_TWO to VS_ONE sent nothing by itself, so the one request comes
    // from OK and names the new master.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["masterId"], VS_ONE);
    EXPECT_EQ(sent[0]["slaveId"], "unknown");
}

}  // namespace
}  // namespace hovrel::testing
