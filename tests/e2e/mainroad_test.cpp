// The application's main road against the development server: start-up, the
// login screen and the home screens, as a person goes through them.

#include "app/dialogs/confirm_panel_handler.h"
#include "app/hovrel_mobile.h"
#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "app/screens/home/group_manager_ovane_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/login/login_panel_handler.h"
#include "framework/net/multicaster/multicaster.h"
#include "framework/subscribe/publisher.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/key_code.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "ui_end_to_end_test.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hovrel::testing {
namespace {

// Both casts in a helper give null on a type mismatch. The tests therefore check firstRow before
// they use it, while passwordField reads through the cast result at once and needs the login
// screen's text field to be there.
class MainRoadTest : public UiEndToEndTest {
protected:
    std::shared_ptr<rt::MovieClip> firstRow() {
        auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
            GroupManagerPanelHandler::singleton()->getInstanceSurface("groupList"));
        return std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(list, 0));
    }
    std::string passwordField() const {
        return std::dynamic_pointer_cast<rt::TextField>(login()->getInstanceSurface("tfPassword"))->text();
    }
    int loginButtonState() const {
        return StateButtonHelper::getState(std::dynamic_pointer_cast<rt::MovieClip>(login()->getInstanceSurface("btnLogin")));
    }
};

// The request list is read right after launch(), so whatever the start does on its own must not
// count as a request. The comparison with the last child checks that no other panel was added
// after the login screen.
TEST_F(MainRoadTest, StartUpShowsTheLoginScreenAndSendsNothingBeforeTheLogin) {
    launch();
    EXPECT_TRUE(login()->isActived());
    EXPECT_EQ(PanelManager::singleton()->children().back(), login());
    EXPECT_TRUE(control().requests().empty());
}

// Both accounts run in one application, so the second login has to work on top of what the first
// one left behind. That is why the second half types into the running login screen and does not
// call logInAs again.
TEST_F(MainRoadTest, EachAccountTypeReachesItsHomeScreen) {
    logInAs("owner", "owner123");
    EXPECT_TRUE(GroupManagerPanelHandler::singleton()->isActived());
    EXPECT_EQ(GroupManagerPanelHandler::singleton()->groups(),
              (std::vector<std::string>{"mobile_group_living", "mobile_group_bedroom"}));
    EXPECT_FALSE(login()->isActived());

    Api::logout();  // as the settings menu's logout does, then the login screen again
    login()->start();
    // Being active is not enough to type: the screen must also be at rest.
    ASSERT_TRUE(runUntil([&] { return login()->isActived() && atRest(); }));
    typeLogin("ovane", "ovane123");
    tapLogin();
    EXPECT_TRUE(runUntil([] { return GroupManagerOvanePanelHandler::singleton()->isActived(); }));
    // Polled, not read once, because an active screen does not mean that the button already has
    // its state.
    EXPECT_TRUE(runUntil([] { return GroupManagerOvanePanelHandler::singleton()->alarmDownButton()->state() == 1; }));
}

TEST_F(MainRoadTest, SwitchingAGroupShowsTheChangeWhenTheRecordsComeBack) {
    logInAs("owner", "owner123");
    auto row = firstRow();
    ASSERT_TRUE(row);
    auto off = std::dynamic_pointer_cast<rt::MovieClip>(row->getChildByName("btnOff"));
    // This wait has to come before the tap. Without it, the wait for 0 below could be met by a
    // button that had not yet reached 1, and the test would pass without any switching.
    ASSERT_TRUE(runUntil([&] { return StateButtonHelper::getState(off) == 1; }));  // one of three members on
    tap(*off);
    EXPECT_TRUE(runUntil([&] { return StateButtonHelper::getState(off) == 0; }));
    EXPECT_EQ(requestsOf("op_mobile_group"), 1);
}

// Uses launch, typeLogin and tapLogin one by one, since this login is not meant to arrive at a
// home screen.
TEST_F(MainRoadTest, AWrongPasswordGivesTheErrorDialogAndOkEmptiesThePassword) {
    launch();
    typeLogin("owner", "not-the-password");
    tapLogin();
    const auto dialog = waitForDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->info(), "Username or password is wrong!");
    tapOk();
    EXPECT_EQ(passwordField(), "");
    EXPECT_EQ(loginButtonState(), 0);
    EXPECT_FALSE(onHome());
}

TEST_F(MainRoadTest, StoredAutomaticLoginLogsInAtStart) {
    // The settings have to be saved before the launch below, so that the start finds name,
    // password and the automatic login in storage.
    StorageManager::loadSaveSetting();
    StorageManager::setLoginName("owner");
    StorageManager::setLoginPassword("owner123");
    StorageManager::setRememberPassword(true);
    StorageManager::setAutoLogin(true);
    StorageManager::saveLoginSetting();
    root = HovrelMobile::launch(stage, HovrelMobile::Server{{server().host()}, server().port()});
    EXPECT_TRUE(runUntil([&] { return onHome(); }));
    // Nothing was typed or tapped, so this single login can only come from the stored settings.
    EXPECT_EQ(requestsOf("login"), 1);
}

TEST_F(MainRoadTest, AnOfflineGatewayGivesTheNoticeOverTheHomeScreen) {
    logInAs("away", "away123");
    const auto dialog = waitForDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->info(), "Gateway is offline, part of functions don't work.");
}

TEST_F(MainRoadTest, ATapWhileTheLinkIsDownIsSentOnceItIsBackWithoutASecondLogin) {
    logInAs("owner", "owner123");
    bool lost = false;
    // Kept in a variable because uninstall gets the same callback that install got. It writes to
    // the local variable lost, so it is removed once the close has been seen.
    const auto onClose = makeMessageCallback([&](const GameMessage&) { lost = true; });
    Publisher::install(Multicaster::EVENT_TYPE_CLOSE, onClose);
    // The result 1 says that exactly one connection was open and has been cut.
    ASSERT_EQ(control().dropConnections(), 1);
    ASSERT_TRUE(runUntil([&] { return lost; })) << "the client never noticed the drop";
    Publisher::uninstall(Multicaster::EVENT_TYPE_CLOSE, onClose);
    const auto notice = waitForDialog();
    ASSERT_TRUE(notice) << "the loss is told";
    EXPECT_EQ(notice->info(), LanguageManager::singleton().translate("network_error"));
    tapOk();

    auto row = firstRow();
    ASSERT_TRUE(row);
    tap(*row->getChildByName("btnOff"));  // waits in the queue until the link is back
    // The long limit covers the reconnect as well as the request itself. The login count checked
    // next is a total since the start, so 1 means that the new link came up without another login.
    EXPECT_TRUE(waitForRequests("op_mobile_group", 1, 15000));
    EXPECT_EQ(requestsOf("login"), 1);
    EXPECT_GE(requestsOf("active"), 1) << "the new link said it is active";
    EXPECT_FALSE(login()->isActived());
    EXPECT_TRUE(GroupManagerPanelHandler::singleton()->isActived());
}

TEST_F(MainRoadTest, TheBackKeyOnTheLoginScreenExits) {
    launch();
    // The result true says that the key was handled; the exit itself is counted by the host.
    EXPECT_TRUE(stage->keyDown(rt::KeyCode::BACK));
    EXPECT_EQ(host.exits, 1);
}

}  // namespace
}  // namespace hovrel::testing
