// The account screens against the development server, through the real UI:
// following an account, its message switches, an alias that then logs in,
// and the own password changed and used by the next automatic login.

#include "app/dialogs/confirm_panel_handler.h"
#include "app/hovrel_mobile.h"
#include "app/managers/api.h"
#include "app/managers/storage_manager.h"
#include "app/screens/accounts/notification_account_create_panel_handler.h"
#include "app/screens/accounts/notification_accounts_panel_handler.h"
#include "app/screens/accounts/notification_setting_panel_handler.h"
#include "app/screens/accounts/notification_setting_relay_panel_handler.h"
#include "app/screens/accounts/notification_setting_rows.h"
#include "app/screens/accounts/password_panel_handler.h"
#include "app/screens/accounts/register_user_create_panel_handler.h"
#include "app/screens/accounts/register_user_panel_handler.h"
#include "app/screens/login/login_panel_handler.h"
#include "framework/misc/process_state.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"
#include "support/list_rows.h"
#include "ui_end_to_end_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

// Shared steps for the account screens. The readers collect rows and texts afresh on each call, so
// they can stand inside a runUntil condition while a list is still being filled.
class AccountsEndToEndTest : public UiEndToEndTest {
protected:
    static std::vector<std::shared_ptr<rt::MovieClip>> rows(const PanelHandler& screen, const char* list) {
        return listRows(screen, list);
    }
    // A missing child, or one that is not a text field, reads as empty text, so a comparison fails
    // with a message instead of a crash.
    static std::string textOf(const rt::MovieClip& row, const char* name) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(row.getChildByName(name));
        return field ? field->text() : "";
    }
    // Sets the text directly, without going through key input. The name must belong to a text
    // field of the screen, because the result of the cast is used at once.
    static void type(const PanelHandler& screen, const char* name, const std::string& text) {
        std::dynamic_pointer_cast<rt::TextField>(screen.getInstanceSurface(name))->setText(text);
    }
    // Waits until the screen is on top, at rest, with `count` rows laid out.
    bool waitForRows(const PanelHandler& screen, const char* list, std::size_t count) {
        // The count is part of the condition because callers go on to index into the rows.
        return runUntil([&] { return screen.isActived() && atRest() && rows(screen, list).size() == count; });
    }
    std::vector<std::string> texts(const PanelHandler& screen, const char* list, const char* field) {
        std::vector<std::string> found;
        for (const auto& row : rows(screen, list)) found.push_back(textOf(*row, field));
        return found;
    }
    // Opens an account screen from the home screen through its row of the
    // system settings menu.
    void openFromSettings(const std::string& row) {
        openSettingsMenu();
        tapSettingsRow(row);
    }
};

TEST_F(AccountsEndToEndTest, FollowingNeedsTheRightPasswordAndTheMessageSwitchesComeBackFromTheServer) {
    logInAs("owner", "owner123");
    openFromSettings("Message Setting");
    const auto& accounts = *NotificationAccountsPanelHandler::singleton();
    // The condition compares the texts and not just the number of rows, so it also waits for the
    // error that belongs to the follow of away.
    ASSERT_TRUE(runUntil([&] {
        return accounts.isActived() &&
               texts(accounts, "accountList", "tfInfo") == std::vector<std::string>{"ovane", "away:Password is wrong."};
    })) << "the follow of away has an old password";

    const auto& follow = *NotificationAccountCreatePanelHandler::singleton();
    tap(*accounts.getInstanceSurface("btnCreate"));
    ASSERT_TRUE(runUntil([&] { return follow.isActived() && atRest(); }));
    type(follow, "tfName", "13900000001");
    type(follow, "tfPassword", "not-right1");
    tap(*follow.getInstanceSurface("btnConfirm"));
    const auto refused = waitForDialog();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->info(), "Username or password is wrong!");
    tapOk();
    // The refused follow has added no row: the list still has the two it began with.
    EXPECT_EQ(texts(accounts, "accountList", "tfInfo").size(), 2u);

    tap(*accounts.getInstanceSurface("btnCreate"));
    ASSERT_TRUE(runUntil([&] { return follow.isActived() && atRest(); }));
    type(follow, "tfName", "13900000001");
    type(follow, "tfPassword", "neighbour1");
    tap(*follow.getInstanceSurface("btnConfirm"));
    EXPECT_TRUE(runUntil([&] { return texts(accounts, "accountList", "tfInfo").size() == 3u && atRest(); }));
    // Both attempts reached the server, the refused one and the accepted one, so the password was
    // judged there and not on the device.
    EXPECT_EQ(requestsOf("create_focus_user"), 2);

    // The message settings of the follow of ovane, and one of its relays.
    tap(*rows(accounts, "accountList").front()->getChildByName("btnLink"));
    const auto& settings = *NotificationSettingPanelHandler::singleton();
    ASSERT_TRUE(waitForRows(settings, "settingsList", 11));
    // The rows are picked by position: 5 is the switch tested here and 2 opens the relays. A
    // change to the order of the settings list has to be followed here.
    const auto forget = rows(settings, "settingsList")[5];
    ASSERT_EQ(NotificationSettingRows::switchState(forget), 0);
    tap(*forget);
    ASSERT_TRUE(waitForRequests("enable_notification_setting", 1));
    // Reads the same row object that was tapped, so the switch has to change in place without the
    // list being built again.
    EXPECT_EQ(NotificationSettingRows::switchState(forget), 1);

    tap(*rows(settings, "settingsList")[2]);  // the relays of ovane's gateway
    // Not const like the other screens, because the test closes this one itself further down.
    auto& relays = *NotificationSettingRelayPanelHandler::singleton();
    // The condition also asks for a row, since front() must not be called on an empty list.
    ASSERT_TRUE(runUntil([&] { return relays.isActived() && atRest() && !rows(relays, "settingsList").empty(); }));
    const auto relay = rows(relays, "settingsList").front();
    // The starting state is read and not assumed; the checks below only ask that it has flipped.
    const int before = NotificationSettingRows::switchState(relay);
    tap(*relay);
    ASSERT_TRUE(waitForRequests("enable_notification_setting_relay", 1));
    EXPECT_NE(NotificationSettingRows::switchState(relay), before);
    // Built again from the records that came back, it shows the new state.
    relays.close();
    // The screen has to be closed and at rest before it is opened again. Otherwise the next wait
    // could be met by the first opening, with its old rows.
    ASSERT_TRUE(runUntil([&] { return !relays.isActived() && atRest(); }));
    tap(*rows(settings, "settingsList")[2]);
    ASSERT_TRUE(runUntil([&] { return relays.isActived() && atRest() && !rows(relays, "settingsList").empty(); }));
    // The row is fetched again here, because the one held in relay belongs to the earlier opening.
    EXPECT_NE(NotificationSettingRows::switchState(rows(relays, "settingsList").front()), before);
}

TEST_F(AccountsEndToEndTest, AnAliasCreatedHereLogsIn) {
    logInAs("owner", "owner123");
    openFromSettings("Alias Setting");
    const auto& aliases = *RegisterUserPanelHandler::singleton();
    ASSERT_TRUE(runUntil([&] { return aliases.isActived() && atRest(); }));
    tap(*aliases.getInstanceSurface("btnCreate"));
    const auto& dialog = *RegisterUserCreatePanelHandler::singleton();
    ASSERT_TRUE(runUntil([&] { return dialog.isActived() && atRest(); }));
    type(dialog, "tfName", "13800001111");
    type(dialog, "tfPassword", "alias12");
    type(dialog, "tfPassword2", "alias12");
    tap(*dialog.getInstanceSurface("btnConfirm"));
    // The owner begins without an alias, so a single row means that the new one has been stored
    // and listed.
    ASSERT_TRUE(waitForRows(aliases, "accountList", 1));
    EXPECT_EQ(texts(aliases, "accountList", "tfCaption"), std::vector<std::string>{"13800001111"});

    Api::logout();  // as the settings menu's logout does
    login()->start();
    ASSERT_TRUE(runUntil([&] { return login()->isActived() && atRest(); }));
    // The alias logs in with the password given to it in the dialog, not with the owner's, so
    // reaching the home screen shows that the server knows the pair.
    typeLogin("13800001111", "alias12");
    tapLogin();
    EXPECT_TRUE(runUntil([&] { return onHome(); }));
}

TEST_F(AccountsEndToEndTest, AChangedPasswordIsTheOneTheNextAutomaticLoginUses) {
    // The settings are loaded, changed and saved before the launch, because the launch reads them
    // to decide on an automatic login. The name, the password and both switches are set, so that
    // home is reached without any typing.
    StorageManager::loadSaveSetting();
    StorageManager::setLoginName("ovane");
    StorageManager::setLoginPassword("ovane123");
    StorageManager::setRememberPassword(true);
    StorageManager::setAutoLogin(true);
    StorageManager::saveLoginSetting();
    // Launched directly and not through logInAs, since this login has to come from the stored
    // settings.
    root = HovrelMobile::launch(stage, HovrelMobile::Server{{server().host()}, server().port()});
    ASSERT_TRUE(runUntil([&] { return onHome() && atRest(); }));
    openFromSettings("Change Password");
    const auto& screen = *PasswordPanelHandler::singleton();
    ASSERT_TRUE(runUntil([&] { return screen.isActived() && atRest(); }));
    type(screen, "tfOrigin", "ovane123");
    type(screen, "tfPassword", "ovane456");
    type(screen, "tfRepeat", "ovane456");
    tap(*screen.getInstanceSurface("btnConfirm"));
    const auto done = waitForDialog();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->info(), "The password has been changed.");
    tapOk();
    // The screen closes after the success dialog has been confirmed.
    EXPECT_TRUE(runUntil([&] { return !screen.isActived(); }));

    // The application starts again: the automatic login takes the new password.
    Api::logout();
    // The old tree leaves the stage and is released before the process state is reset, so that the
    // second launch does not meet screens of the first. Nothing here writes the new password into
    // the settings, so it must have been stored when it was changed, and it reaches the second
    // launch through the storage.
    stage->removeChild(root);
    root.reset();
    resetProcessState();
    storage->restart();
    root = HovrelMobile::launch(stage, HovrelMobile::Server{{server().host()}, server().port()});
    EXPECT_TRUE(runUntil([&] { return onHome(); }));
    // One login for each launch. A first try with the old password would have made it three.
    EXPECT_EQ(requestsOf("login"), 2);
}

}  // namespace
}  // namespace hovrel::testing
