/*
 * Drives the setting menus of groups, scenes and relays from the tap to the request sent and the
 * dialog shown after the answer. A test logs in with a demo installation, opens a menu by holding
 * a row or through its route, taps a button, inspects the captured request and then answers it by
 * its opcode. The menus, the rename panel and the device selection are singletons, so an opening
 * must replace what the previous one left. Before these come checks of how a group or scene record
 * becomes the list the device selection starts from.
 */
#include "installation_fixture.h"

#include "app/dialogs/rename_panel_handler.h"
#include "app/objects/mobile_group.h"
#include "app/objects/mobile_scene.h"
#include "app/screens/compose/mobile_group_device_setting_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/menus/menu_selections.h"
#include "app/screens/menus/setting_menu_mobile_group_panel_handler.h"
#include "app/screens/menus/setting_menu_mobile_scene_panel_handler.h"
#include "app/screens/menus/setting_menu_relay_panel_handler.h"
#include "app/screens/screen_routes.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/components/button_handler.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"
#include "support/record_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

using Json = rt::Json;

class MenuSelectionsTest : public RecordTest {};

TEST_F(MenuSelectionsTest, AGroupsMembersAndCurtainsSortByIdAndAScenesKeepItsOrder) {
    auto group = receive<MobileGroup>(Json{{"accessorType", 130}, {"id", "g"}, {"version", 1},
                                           {"slaves", {{"B_1", 1}, {"A_5", 0}}}, {"curtains", {"A_6"}}}.dump());
    // Relays and curtains are merged before sorting: the curtain A_6 lands between the relays A_5
    // and B_1, although the record keeps it in a list of its own. A curtain has no stored value
    // and gets 1.
    EXPECT_EQ(groupSelection(*group), (Json{{{"deviceId", "A_5"}, {"value", 0}},
                                            {{"nodeType", 2}, {"deviceId", "A_6"}, {"value", 1}},
                                            {{"deviceId", "B_1"}, {"value", 1}}}));
    auto scene = receive<MobileScene>(Json{{"accessorType", 199}, {"id", "s"}, {"version", 1},
                                           {"slaves", {"Z_4", "A_4"}}, {"slaveValues", {1, 0}},
                                           {"remoters", {"tv", "air"}}, {"remoterKeys", {"btnPowerOff", "btnAir2"}}}.dump());
    // The record holds parallel lists joined by position: Z_4 takes the first value, 1, and A_4
    // the second, 0. Remoters pair with their keys the same way, and since one remoter may serve
    // several keys, the two are joined into a deviceId such as "tv_btnPowerOff". Sorting here
    // would put A_4 before Z_4.
    EXPECT_EQ(sceneSelection(*scene), (Json{{{"deviceId", "Z_4"}, {"value", 1}},
                                            {{"deviceId", "A_4"}, {"value", 0}},
                                            {{"nodeType", 3}, {"deviceId", "tv_btnPowerOff"}, {"remoterId", "tv"}, {"key", "btnPowerOff"}},
                                            {{"nodeType", 3}, {"deviceId", "air_btnAir2"}, {"remoterId", "air"}, {"key", "btnAir2"}}}));
}

class SettingMenusTest : public InstallationTest {
protected:
    static const std::shared_ptr<SettingMenuMobileGroupPanelHandler>& groupMenu() {
        return SettingMenuMobileGroupPanelHandler::singleton();
    }
    static const std::shared_ptr<SettingMenuMobileScenePanelHandler>& sceneMenu() {
        return SettingMenuMobileScenePanelHandler::singleton();
    }
    static const std::shared_ptr<SettingMenuRelayPanelHandler>& relayMenu() { return SettingMenuRelayPanelHandler::singleton(); }

    void tapOn(const PanelHandler& panel, const char* instance) {
        tapNode(*panel.getInstanceSurface(instance));
        finishFadeIn();
    }
    // The group row's setting button held for a press, as on the home screen.
    void pressGroupRow() {
        auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
            GroupManagerPanelHandler::singleton()->getInstanceSurface(HomePanelHandler::GROUP_LIST));
        // Holds the button of the first row, so the group a test expects must be the first in the
        // list. The loop has to run for the whole hold before the release, or the press would
        // count as a short touch.
        pointer.press(*childClip(*listRows(list).front(), "btnSetting"));
        advance(3100);
        pointer.release({0, 0});
        finishFadeIn();
    }
    // Opens the menu by its route instead of through a scene row. The callback travels as an
    // ordinary parameter and is an empty function in tests that don't watch the scene list.
    void openSceneMenu(std::function<void()> onSceneListUpdate = nullptr) {
        ScreenRoutes::open(&ScreenRoutes::settingMenuMobileScene, {{"mobileSceneId", std::string(SCENE)},
                                                                   {"mobileGroupId", std::string(GROUP)},
                                                                   {"onSceneListUpdate", onSceneListUpdate}});
        finishFadeIn();
    }
    void openRelayMenu(const std::string& relayId) {
        ScreenRoutes::open(&ScreenRoutes::settingMenuRelay, {{"relayId", relayId}});
        finishFadeIn();
    }
    void renameTo(const std::string& name) {
        std::dynamic_pointer_cast<rt::TextField>(RenamePanelHandler::singleton()->getInstanceSurface("tfName"))->setText(name);
        tapNode(*RenamePanelHandler::singleton()->getInstanceSurface("btnConfirm"));
    }
    std::string renameCaption() const {
        return std::dynamic_pointer_cast<rt::TextField>(RenamePanelHandler::singleton()->getInstanceSurface("tfCaption"))->text();
    }
    std::string renameText() const {
        return std::dynamic_pointer_cast<rt::TextField>(RenamePanelHandler::singleton()->getInstanceSurface("tfName"))->text();
    }
    // Answers the newest request of the opcode, using that request's own seq so that the answer
    // finds its caller. At least one such request must have been sent, because back() on an empty
    // list is undefined. Running the loop for 0 ms lets the answer be handled before the test goes
    // on.
    void answerLast(const std::string& opcode, int ret = 0) {
        answerResult(requestsOf(opcode).back()["seq"].get<int>(), ret, {{"objects", Json::array()}});
        advance(0);
    }
    void confirmSelection() {
        finishFadeIn();
        tapNode(*MobileGroupDeviceSettingPanelHandler::singleton()->getInstanceSurface("btnConfirm"));
    }
};

TEST_F(SettingMenusTest, APressOnAGroupRowOpensItsMenuAndRenameSendsTheNewName) {
    logInWithInstallation();
    pressGroupRow();
    ASSERT_TRUE(groupMenu()->isActived());
    EXPECT_EQ(groupMenu()->mobileGroupId(), GROUP);
    EXPECT_EQ(textOf(*groupMenu()->panel(), "tfTitle"), "Area Setting");
    tapOn(*groupMenu(), "btnRename");
    ASSERT_TRUE(RenamePanelHandler::singleton()->isActived());
    EXPECT_EQ(renameCaption(), "Rename Area");
    EXPECT_EQ(renameText(), "Living");
    renameTo("Lounge");
    const auto renames = requestsOf("set_name");
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0]["id"], GROUP);
    EXPECT_EQ(renames[0]["name"], "Lounge");
    answerLast("set_name");
    EXPECT_EQ(topDialogText(), "Rename operation succeeds.");
    tapOk();
    finishFadeOut();
    // A successful rename leaves the menu open under the dialog, unlike a successful delete, which
    // closes it.
    EXPECT_TRUE(groupMenu()->isActived());
}

TEST_F(SettingMenusTest, GroupSettingStartsFromTheMembersAndSendsTheNameAsItStandsAtSending) {
    logInWithInstallation();
    pressGroupRow();
    tapOn(*groupMenu(), "btnSetting");
    const auto& selection = MobileGroupDeviceSettingPanelHandler::singleton();
    ASSERT_TRUE(selection->isActived());
    EXPECT_FALSE(selection->isScene());
    // The panel's entries carry nodeType 0 for plain relays, a field that groupSelection leaves
    // out, and nodeType 2 for the curtain.
    EXPECT_EQ(selection->settings(), (Json{{{"deviceId", LAMP}, {"value", 0}, {"nodeType", 0}},
                                           {{"deviceId", FAN}, {"value", 1}, {"nodeType", 0}},
                                           {{"nodeType", 2}, {"deviceId", CURTAIN}, {"value", 1}}}));
    // A newer version of the group arrives while the selection is open. Members and values stay
    // the same, so the request below can differ from the first record only by the name, which
    // shows that the name is read when sending and not when opening.
    receive(groupRecord(GROUP, {{FAN, 1}, {LAMP, 0}}, {{"version", 2}, {"name", "Renamed meanwhile"}, {"curtains", {CURTAIN}}}));
    confirmSelection();
    const auto requests = requestsOf("mobile_group_configure");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["id"], GROUP);
    EXPECT_EQ(requests[0]["name"], "Renamed meanwhile");
    // The single selection list is split again for the request: relays go out as ids with their
    // values, curtains as bare ids without the 1 they had in the list.
    EXPECT_EQ(requests[0]["slaves"], (Json{{LAMP, 0}, {FAN, 1}}));
    EXPECT_EQ(requests[0]["curtains"], (Json{CURTAIN}));
    answerLast("mobile_group_configure");
    EXPECT_EQ(topDialogText(), "Area setting succeeds.");
}

TEST_F(SettingMenusTest, GroupDeleteAsksThenSendsAndClosesTheMenuOnSuccess) {
    logInWithInstallation();
    pressGroupRow();
    tapOn(*groupMenu(), "btnDelete");
    EXPECT_EQ(topDialogText(), "Do you really want to delete 'Living'?");
    tapOk();
    const auto deletions = requestsOf("del_mobile_group");
    ASSERT_EQ(deletions.size(), 1u);
    EXPECT_EQ(deletions[0]["groupId"], GROUP);
    // This fade-out belongs to the confirmation dialog only. The menu must still be there while
    // the request is unanswered, and it closes only after the server's success below.
    finishFadeOut();
    EXPECT_TRUE(groupMenu()->isActived());
    answerLast("del_mobile_group");
    finishFadeOut();
    EXPECT_FALSE(groupMenu()->isActived());
}

TEST_F(SettingMenusTest, GroupDeleteIsRefusedForTheDemoAccountAndDoesNothingWithoutTheAccount) {
    logInWithInstallation(2);
    pressGroupRow();
    tapOn(*groupMenu(), "btnDelete");
    tapOk();
    // The refusal comes after the confirmation, not in place of it, so two dialogs have to be
    // dismissed before the menu can be tapped again.
    EXPECT_EQ(topDialogText(), "The demo account can not use function!");
    tapOk();
    finishFadeOut();
    // The higher version makes this record replace the account received at log-in, and its erased
    // flag removes the account. The menu can then no longer tell which kind of account is in use,
    // and a confirmed delete ends without a request.
    AccessorFactory::singleton().deserialize(Json{{"accessorType", 131}, {"id", "owner"}, {"version", 2}, {"erased", true}});
    tapOn(*groupMenu(), "btnDelete");
    tapOk();
    finishFadeOut();
    // Checked once at the end for both attempts: neither the demo account nor the missing one may
    // have sent a deletion.
    EXPECT_TRUE(requestsOf("del_mobile_group").empty());
    EXPECT_TRUE(groupMenu()->isActived());
}

TEST_F(SettingMenusTest, SceneDeleteIsSentForTheDemoAccountTooThenClosesAndRebuildsTheScenes) {
    logInWithInstallation(2);
    int rebuilds = 0;
    // Counts the calls of the scene list callback. One successful delete must give exactly one
    // rebuild, so a second notification would fail the test as surely as a missing one.
    openSceneMenu([&] { ++rebuilds; });
    EXPECT_EQ(textOf(*sceneMenu()->panel(), "tfTitle"), "Scene Setting");
    tapOn(*sceneMenu(), "btnDelete");
    EXPECT_EQ(topDialogText(), "Do you really want to delete 'Evening'?");
    tapOk();
    const auto deletions = requestsOf("del_mobile_scene");
    ASSERT_EQ(deletions.size(), 1u);
    EXPECT_EQ(deletions[0]["id"], SCENE);
    EXPECT_EQ(deletions[0]["groupId"], GROUP);
    answerLast("del_mobile_scene");
    finishFadeOut();
    EXPECT_FALSE(sceneMenu()->isActived());
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(SettingMenusTest, SceneSettingListsTheRelaysThenTheKeysAndSendsTheSceneWithItsGroup) {
    logInWithInstallation();
    openSceneMenu();
    tapOn(*sceneMenu(), "btnSetting");
    const auto& selection = MobileGroupDeviceSettingPanelHandler::singleton();
    ASSERT_TRUE(selection->isScene());
    confirmSelection();
    const auto requests = requestsOf("mobile_scene_configure");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["id"], SCENE);
    EXPECT_EQ(requests[0]["groupId"], GROUP);
    EXPECT_EQ(requests[0]["name"], "Evening");
    // A scene sends its relays as a list of objects in the scene's order, here FAN before LAMP,
    // whereas a group sends ids mapped to values. For the remoters the joined deviceId is dropped,
    // and the remoterId and key go out separately.
    EXPECT_EQ(requests[0]["slaves"], (Json{{{"deviceId", FAN}, {"value", 1}}, {{"deviceId", LAMP}, {"value", 0}}}));
    EXPECT_EQ(requests[0]["remoters"], (Json{{{"remoterId", TV}, {"key", "btnPowerOff"}}}));
    answerLast("mobile_scene_configure");
    EXPECT_EQ(topDialogText(), "Operation success!");
}

TEST_F(SettingMenusTest, TheIrSettingButtonFollowsTheRelayOfEachOpening) {
    logInWithInstallation();
    openRelayMenu(IR_LIGHT);
    EXPECT_TRUE(relayMenu()->irSettingButton()->isVisible());
    // The menu is opened again without being closed first, so the button shown for IR_LIGHT must
    // be hidden by this opening itself.
    openRelayMenu(CURTAIN);
    EXPECT_FALSE(relayMenu()->irSettingButton()->isVisible());

    // A relay whose node must first be read: the late answer for it shows
    // nothing once the menu was opened for another relay.
    AccessorFactory::singleton().deserialize(namedRelay("node7_4", "Porch"));
    // Only the relay's own record has been received, not its node's, so this opening leaves a read
    // unanswered until serveReads runs below.
    openRelayMenu("node7_4");
    openRelayMenu(LAMP);
    serveReads(Json::array({nodeRecord("node7", 4, {{"4", "node7_4"}})}));
    EXPECT_FALSE(relayMenu()->irSettingButton()->isVisible());
    EXPECT_EQ(textOf(*relayMenu()->panel(), "tfTitle"), "Device Setting");
}

TEST_F(SettingMenusTest, RenamingAnUnnamedRelayStartsFromTheTextOfItsDefaultName) {
    logInWithInstallation();
    openRelayMenu(IR_LIGHT);
    tapOn(*relayMenu(), "btnRename");
    EXPECT_EQ(renameCaption(), "Rename Device");
    // The field holds the readable text a user sees for a relay without a name, and not an empty
    // string.
    EXPECT_EQ(renameText(), "unnamed");
    renameTo("Hall");
    ASSERT_EQ(requestsOf("set_name").size(), 1u);
    answerLast("set_name");
    // The relay menu has its own success text. The group menu answers the same opcode with "Rename
    // operation succeeds.", so the two are not interchangeable.
    EXPECT_EQ(topDialogText(), "Rename success!");
}

TEST_F(SettingMenusTest, BackAndTheBackKeyCloseTheMenus) {
    logInWithInstallation();
    openSceneMenu();
    tapOn(*sceneMenu(), "btnReturn");
    finishFadeOut();
    EXPECT_FALSE(sceneMenu()->isActived());
    openRelayMenu(LAMP);
    // The relay menu is closed by the key and the scene menu by its button, so each way is tried
    // on one menu only.
    pressBackKey();
    finishFadeOut();
    EXPECT_FALSE(relayMenu()->isActived());
}

}  // namespace
}  // namespace hovrel::testing
