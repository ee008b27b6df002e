// The application's main road against the development server: start-up, the
// login screen and the home screens, as a person goes through them.

#include "app/hovrel_mobile.h"
#include "app/managers/api.h"
#include "app/managers/storage_manager.h"
#include "app/dialogs/confirm_panel_handler.h"
#include "app/screens/home/group_manager_ovane_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/login/login_panel_handler.h"
#include "end_to_end_test.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/key_code.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "support/dev_server_control.h"
#include "support/memory_local_storage.h"
#include "support/pointer_driver.h"
#include "support/recording_stage_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace hovrel::testing {
namespace {

class MainRoadTest : public EndToEndTest {
protected:
    MainRoadTest() {
        stage->setSize(HovrelMobile::WINDOW_WIDTH, HovrelMobile::WINDOW_HEIGHT);
        stage->setHost(&host);
    }

    void launch() {
        root = HovrelMobile::launch(stage, HovrelMobile::Server{{server().host()}, server().port()});
        settle();
    }
    // Long enough for any fade or gesture delivery to end.
    void settle() { runUntil([] { return false; }, 700); }
    const std::shared_ptr<LoginPanelHandler>& login() const { return LoginPanelHandler::singleton(); }
    void typeLogin(const std::string& name, const std::string& password) {
        std::dynamic_pointer_cast<rt::TextField>(login()->getInstanceSurface("tfLoginName"))->setText(name);
        std::dynamic_pointer_cast<rt::TextField>(login()->getInstanceSurface("tfPassword"))->setText(password);
    }
    void tap(const rt::DisplayObject& node) {
        pointer.tap(node);
        settle();
    }
    void tapLogin() { tap(*login()->getInstanceSurface("btnLogin")); }
    bool onHome() const {
        return GroupManagerPanelHandler::singleton()->isActived() || GroupManagerOvanePanelHandler::singleton()->isActived();
    }
    std::shared_ptr<ConfirmPanelHandler> topDialog() const {
        const auto panels = PanelManager::singleton()->children();
        return panels.empty() ? nullptr : std::dynamic_pointer_cast<ConfirmPanelHandler>(panels.back());
    }
    void tapOk() { tap(*topDialog()->getInstanceSurface("btnYES2")); }
    int requestsOf(const std::string& opcode) {
        const auto requests = control().requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                              [&](const auto& request) { return request.value("opcode", "") == opcode; }));
    }
    DevServerControl& control() {
        if (!_control) _control = std::make_unique<DevServerControl>(server().host(), server().controlPort());
        return *_control;
    }
    void logInAs(const std::string& name, const std::string& password) {
        launch();
        typeLogin(name, password);
        tapLogin();
        ASSERT_TRUE(runUntil([&] { return onHome(); })) << name << " reached no home screen";
        settle();
    }
    std::shared_ptr<rt::MovieClip> firstRow() {
        auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
            GroupManagerPanelHandler::singleton()->getInstanceSurface("groupList"));
        return std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(list, 0));
    }

    rt::testing::ScopedMemoryStorage storage;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>();
    rt::testing::RecordingStageHost host;
    rt::testing::PointerDriver pointer{*stage};
    std::shared_ptr<HovrelMobile> root;

private:
    std::unique_ptr<DevServerControl> _control;
};

TEST_F(MainRoadTest, StartUpShowsTheLoginScreenAndSendsNothingBeforeTheLogin) {
    launch();
    EXPECT_TRUE(login()->isActived());
    EXPECT_EQ(PanelManager::singleton()->children().back(), login());
    EXPECT_TRUE(control().requests().empty());
}

TEST_F(MainRoadTest, EachAccountTypeReachesItsHomeScreen) {
    logInAs("owner", "owner123");
    EXPECT_TRUE(GroupManagerPanelHandler::singleton()->isActived());
    EXPECT_EQ(GroupManagerPanelHandler::singleton()->groups(),
              (std::vector<std::string>{"mobile_group_living", "mobile_group_bedroom"}));
    EXPECT_FALSE(login()->isActived());

    Api::logout();  // as the settings menu's logout does, then the login screen again
    login()->start();
    settle();
    typeLogin("ovane", "ovane123");
    tapLogin();
    EXPECT_TRUE(runUntil([] { return GroupManagerOvanePanelHandler::singleton()->isActived(); }));
    EXPECT_TRUE(runUntil([] { return GroupManagerOvanePanelHandler::singleton()->alarmDownButton()->state() == 1; }));
}

TEST_F(MainRoadTest, SwitchingAGroupShowsTheChangeWhenTheRecordsComeBack) {
    logInAs("owner", "owner123");
    auto row = firstRow();
    ASSERT_TRUE(row);
    auto off = std::dynamic_pointer_cast<rt::MovieClip>(row->getChildByName("btnOff"));
    ASSERT_TRUE(runUntil([&] { return StateButtonHelper::getState(off) == 1; }));  // one of three members on
    tap(*off);
    EXPECT_TRUE(runUntil([&] { return StateButtonHelper::getState(off) == 0; }));
    EXPECT_EQ(requestsOf("op_mobile_group"), 1);
}

TEST_F(MainRoadTest, AWrongPasswordGivesTheErrorDialogAndOkEmptiesThePassword) {
    launch();
    typeLogin("owner", "not-the-password");
    tapLogin();
    ASSERT_TRUE(runUntil([&] { return topDialog() != nullptr; }));
    settle();
    EXPECT_EQ(topDialog()->info(), "Username or password is wrong!");
    tapOk();
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(login()->getInstanceSurface("tfPassword"))->text(), "");
    EXPECT_EQ(StateButtonHelper::getState(std::dynamic_pointer_cast<rt::MovieClip>(login()->getInstanceSurface("btnLogin"))), 0);
    EXPECT_FALSE(onHome());
}

TEST_F(MainRoadTest, StoredAutomaticLoginLogsInAtStart) {
    StorageManager::loadSaveSetting();
    StorageManager::setLoginName("owner");
    StorageManager::setLoginPassword("owner123");
    StorageManager::setRememberPassword(true);
    StorageManager::setAutoLogin(true);
    StorageManager::saveLoginSetting();
    launch();
    EXPECT_TRUE(runUntil([&] { return onHome(); }));
}

TEST_F(MainRoadTest, AnOfflineGatewayGivesTheNoticeOverTheHomeScreen) {
    logInAs("away", "away123");
    ASSERT_TRUE(runUntil([&] { return topDialog() != nullptr; }));
    EXPECT_EQ(topDialog()->info(), "Gateway is offline, part of functions don't work.");
}

TEST_F(MainRoadTest, ADroppedLinkReconnectsWithoutASecondLogin) {
    logInAs("owner", "owner123");
    ASSERT_EQ(control().dropConnections(), 1);
    auto row = firstRow();
    ASSERT_TRUE(row);
    tap(*row->getChildByName("btnOff"));  // waits in the queue until the link is back
    EXPECT_TRUE(runUntil([&] { return requestsOf("op_mobile_group") == 1; }, 15000));
    EXPECT_EQ(requestsOf("login"), 1);
    EXPECT_FALSE(login()->isActived());
    EXPECT_TRUE(GroupManagerPanelHandler::singleton()->isActived());
}

TEST_F(MainRoadTest, TheBackKeyOnTheLoginScreenExits) {
    launch();
    EXPECT_TRUE(stage->keyDown(rt::KeyCode::BACK));
    EXPECT_EQ(host.exits, 1);
}

}  // namespace
}  // namespace hovrel::testing
