// The account screens: message settings of a follow, followed accounts,
// aliases and the password change, on the virtual loop against a fake server.

#include "app/managers/storage_manager.h"
#include "app/screens/accounts/credential_checks.h"
#include "app/screens/accounts/notification_account_create_panel_handler.h"
#include "app/screens/accounts/notification_accounts_panel_handler.h"
#include "app/screens/accounts/notification_setting_panel_handler.h"
#include "app/screens/accounts/notification_setting_relay_panel_handler.h"
#include "app/screens/accounts/notification_setting_rows.h"
#include "app/screens/accounts/password_panel_handler.h"
#include "app/screens/accounts/register_user_panel_handler.h"
#include "app/screens/login/login_panel_handler.h"
#include "app/screens/login/login_routes.h"
#include "app/screens/screen_routes.h"
#include "framework/ui/gesture/gesture_helper.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/helper/state_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"
#include "screen_fixture.h"
#include "support/list_rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

using Refusal = std::optional<CredentialRefusal>;

// The number in a refusal is the limit that was broken: ten characters fall short of 11, and 21
// exceed 20. Refusals about form carry no number. Both names made of dots and dashes are 11 long,
// so their length passes and only the closing letter of the second makes it acceptable. Six spaces
// are likewise long enough for a password and fail on form alone.
TEST(CredentialChecks, NameAndPasswordRulesApplyInOrderWithTheirLimits) {
    const CredentialLimits limits;  // 11 to 20, 6 to 11
    const struct {
        std::string name;
        std::string password;
        Refusal expected;
    } cases[] = {
        {"abcdefghij", "secret1", CredentialRefusal{"confirm_nameless", 11}},
        {std::string(21, 'a'), "secret1", CredentialRefusal{"confirm_namemore", 20}},
        {"..........-", "secret1", CredentialRefusal{"confirm_namenotmatchrule", std::nullopt}},
        {"-.-.-.-.-.a", "secret1", std::nullopt},
        {"13800000000", "abcde", CredentialRefusal{"confirm_passwordless", 6}},
        {"13800000000", "abcdefghijkl", CredentialRefusal{"confirm_passwordmore", 11}},
        {"13800000000", "      ", CredentialRefusal{"confirm_password_format_error", std::nullopt}},
        {"abcdefghij", "", CredentialRefusal{"confirm_nameless", 11}},  // the name decides first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " / " + c.password);
        EXPECT_EQ(checkLoginCredentials(c.name, c.password, limits), c.expected);
    }
}

// "abcd" and "abce" are also too short, yet the refusal expected is the mismatch, which shows that
// the repeat is compared first. Length and content share one refusal without a limit: 5 and 9
// characters fail, 6 and 8 pass, and six exclamation marks fail for want of a letter or digit.
TEST(CredentialChecks, ANewPasswordIsRepeatedFirstThenSixToEightWithALetterOrDigit) {
    const struct {
        std::string password;
        std::string repeat;
        Refusal expected;
    } cases[] = {
        {"abcd", "abce", CredentialRefusal{"confirm_repeat_password_diff", std::nullopt}},
        {"abcdefghi", "abcdefghi", CredentialRefusal{"confirm_password_format_error", std::nullopt}},
        {"!!!!!!", "!!!!!!", CredentialRefusal{"confirm_password_format_error", std::nullopt}},
        {"12345", "12345", CredentialRefusal{"confirm_password_format_error", std::nullopt}},
        {"123456", "123456", std::nullopt},
        {"abcdefgh", "abcdefgh", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password + " / " + c.repeat);
        EXPECT_EQ(checkNewPassword(c.password, c.repeat), c.expected);
    }
}

// Builds the linked records of an owner who follows another account, and wraps the steps the tests
// share: logging in, reading list rows, tapping and picking out requests. A test logs in first,
// then starts a screen and lets it fade in before it looks at rows.
class AccountsScreenTest : public ScreenTest {
protected:
    // Runs before each test body, as gtest makes a new fixture object for every test.
    AccountsScreenTest() { installLoginRoutes(); }

    // Serves as the followed account's id, as the key in the owner's follows and as the userId of
    // the settings, which is what links the three records.
    static constexpr const char* FOLLOWED = "13900000001";
    // Part of the settings record's id, and also the gateway named by the followed account and by
    // the gateway record, so these have to stay the same.
    static constexpr const char* FOLLOWED_GATEWAY = "00:12:4B:00:0A:1B:2C:09";

    // By default this agrees with followedAccount, both holding "follow1", so a test states only
    // what should differ.
    static Json followSettings(Json extra = Json::object()) {
        Json record = {{"accessorType", 157},
                       {"id", std::string("owner_") + FOLLOWED_GATEWAY + "_notification_settings"},
                       {"version", 1},
                       {"ownerId", "owner"},
                       {"userId", FOLLOWED},
                       {"password", "follow1"},
                       {"valid", true},
                       {"home", true},
                       {"devices", Json::array({"n2_0"})},
                       {"groups", Json::array()}};
        // update replaces whole top-level values: a "devices" array given in extra takes the place
        // of the one above and is not merged with it.
        record.update(extra);
        return record;
    }
    // A password other than the "follow1" of followSettings makes the two records disagree, which
    // is how a test stages a follow whose password no longer holds.
    static Json followedAccount(const std::string& password = "follow1") {
        return {{"accessorType", 131}, {"id", FOLLOWED}, {"version", 1}, {"accountType", 0},
                {"gatewayMacAddr", FOLLOWED_GATEWAY}, {"password", password}};
    }
    // The follows map an account's id to whether that follow is enabled; false makes its switch
    // start at 0.
    static Json ownAccount(int type, Json follows) {
        Json record = accountRecord("owner", type);
        record["version"] = 2;
        record["notificationUsers"] = std::move(follows);
        return record;
    }
    // The data is laid out to make the relay list prove something: the gateway names n2 before n1,
    // so order by id differs from order of listing; n1_ir has another accessorType than the three
    // relays; and "device_unknown" is a key that the screen has to translate.
    static Json followedGatewayRecords() {
        return Json::array({
            {{"accessorType", 129}, {"id", FOLLOWED_GATEWAY}, {"version", 1}, {"nodes", {"n2", "n1"}}, {"groups", Json::array()}},
            {{"accessorType", 128}, {"id", "n1"}, {"version", 1}, {"devices", {{"0", "n1_0"}, {"1", "n1_ir"}}}},
            {{"accessorType", 128}, {"id", "n2"}, {"version", 1}, {"devices", {{"0", "n2_0"}, {"1", "n2_1"}}}},
            {{"accessorType", 1}, {"id", "n1_0"}, {"version", 1}, {"name", "device_unknown"}},
            {{"accessorType", 5}, {"id", "n1_ir"}, {"version", 1}, {"name", "IR"}},
            {{"accessorType", 1}, {"id", "n2_0"}, {"version", 1}, {"name", "Hall light"}},
            {{"accessorType", 1}, {"id", "n2_1"}, {"version", 1}, {"name", "Hall curtain"}},
        });
    }

    // The follows come in an account record received after the login, so a screen that needs them
    // must be started after this call. A braced list of pairs that begin with strings, such as
    // {{FOLLOWED, true}}, becomes a JSON object and not an array.
    void logInWith(int type, Json follows, Json records = Json::array(), Json gatewayExtra = Json::object()) {
        logInAs("owner", type, Json::array(), std::move(records), std::move(gatewayExtra));
        receive(ownAccount(type, std::move(follows)));
    }
    // Lets the sort delay pass, with 20 ms to spare, so that the rows are read in their final
    // order. Other timers due in that time run too.
    std::vector<std::shared_ptr<rt::MovieClip>> rows(const PanelHandler& screen, const char* list) {
        advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
        return listRows(screen, list);
    }
    // A missing child or one of another type gives an empty string, so a comparison with the
    // expected text fails with a readable difference and not with a null access.
    static std::string textOf(const rt::MovieClip& row, const char* name) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(row.getChildByName(name));
        return field ? field->text() : "";
    }
    // Null for a missing child or one of another type; the tests dereference the result, so the
    // name has to exist on the row.
    static std::shared_ptr<rt::MovieClip> child(const rt::MovieClip& row, const char* name) {
        return std::dynamic_pointer_cast<rt::MovieClip>(row.getChildByName(name));
    }
    // Keeps the order of sent() and gives each request as compact JSON, which is why the tests
    // search for text like "enable":true without a space. A message without an opcode reads as ""
    // and is passed over.
    std::vector<std::string> sentWith(const std::string& opcode) {
        std::vector<std::string> found;
        for (const auto& request : sent())
            if (request.message.value("opcode", "") == opcode) found.push_back(request.message.dump());
        return found;
    }
    // The 250 ms let timers started by the tap run before the test looks at the result.
    void tap(const rt::DisplayObject& node) {
        pointer.tap(node);
        advance(250);
    }
};

// Screens find their children by name at run time, so nothing but a check like this ties the drawn
// classes to the names the code uses. A class with an empty list only has to exist.
TEST_F(AccountsScreenTest, EveryDrawnClassHasTheChildrenItsScreenReads) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> expected = {
        {"PanelNotificationSetting", {"tfTitle", "btnReturn", "btnHelp", "settingsList"}},
        {"PanelNotificationSettingRelay", {"tfTitle", "btnReturn", "settingsList"}},
        {"PanelNotificationSettingMobileGroup", {"tfTitle", "btnReturn", "settingsList"}},
        {"NotificationSettingPasswordItem", {"tfInfo", "tfPassword", "btnConfirm"}},
        {"NotificationSettingEntryItem", {"tfCaption"}},
        {"NotificationSettingItem", {"tfCaption", "btnEnable"}},
        {"PanelNotificationAccounts", {"tfTitle", "btnHelp", "accountList", "btnCreate", "btnReturn"}},
        {"NotificationAccountItem", {"tfInfo", "btnEnable", "btnDelete", "btnBackground", "btnLink"}},
        {"PanelNotificationAccountCreate", {"tfCaption", "tfName", "tfPassword", "btnConfirm", "btnCancel"}},
        {"PanelRegisterUser", {"tfTitle", "btnHelp", "accountList", "btnCreate", "btnReturn"}},
        {"RegisterUserItem", {"tfCaption", "btnDelete"}},
        {"PanelRegisterUserCreate", {"tfInfoName", "tfInfoPassword", "tfInfoPassword2", "tfLimitName", "tfLimitPassword",
                                     "tfLimitPassword2", "tfName", "tfPassword", "tfPassword2", "btnConfirm", "btnCancel"}},
        {"PanelPassword", {"tfOriginInfo", "tfPasswordInfo", "tfRepeatInfo", "tfOrigin", "tfPassword", "tfRepeat",
                           "btnConfirm", "btnCancel"}},
        {"help_notification_setting", {}},
        {"help_notification_accounts_en", {}},
        {"help_register_user", {}},
    };
    for (const auto& [className, children] : expected) {
        auto clip = rt::AssetLibrary::builtIn().createClip(className);
        // A missing class ends the test, as the child checks need a clip. Missing children only
        // count as failures, so one run names all of them for the classes it reaches.
        ASSERT_TRUE(clip) << className;
        for (const auto& name : children) EXPECT_TRUE(clip->getChildByName(name)) << className << "." << name;
    }
    for (const char* masked : {"PanelNotificationAccountCreate", "PanelRegisterUserCreate", "PanelPassword"}) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(rt::AssetLibrary::builtIn().createClip(masked)->getChildByName("tfPassword"));
        // Cast and flag are tested together, so a child that is no text field fails here without
        // being dereferenced.
        EXPECT_TRUE(field && field->displayAsPassword()) << masked;
    }
}

// The positions matter beyond this test: row 0 is the password, row 2 opens the relay settings,
// and rows 3 to 5 are the switches for home, sleep and the lamp. Other tests tap rows by these
// numbers.
TEST_F(AccountsScreenTest, MessageSettingsStandInTheirOrderAndASwitchIsSentAndFlippedAtOnce) {
    logInWith(0, {{FOLLOWED, true}}, {followSettings()});
    NotificationSettingPanelHandler::singleton()->start({{"gatewayId", FOLLOWED_GATEWAY}});
    finishFadeIn();
    const auto shown = rows(*NotificationSettingPanelHandler::singleton(), "settingsList");
    // The rows are indexed below, so a wrong count has to stop the test here.
    ASSERT_EQ(shown.size(), 11u);
    std::vector<std::string> captions;
    // The password row keeps its caption in tfInfo, the other rows in tfCaption.
    for (const auto& row : shown) captions.push_back(textOf(*row, row->getChildByName("tfInfo") ? "tfInfo" : "tfCaption"));
    EXPECT_EQ(captions, (std::vector<std::string>{"Password:", "Area Status Change Remind", "Device Status Change Remind",
                                                   "Welcome Home", "Good Night", "Forget to Turn Off the Lamp", "On Business",
                                                   "Setting Changed Remind", "Login Remind", "Switch Failure Remind",
                                                   "Gateway Failure Remind"}));
    // home is true in the settings record while sleep is not in it at all, so a setting that is
    // absent counts as off.
    EXPECT_EQ(NotificationSettingRows::switchState(shown[3]), 1) << "home is on";
    EXPECT_EQ(NotificationSettingRows::switchState(shown[4]), 0) << "sleep is off";
    EXPECT_EQ(textOf(*shown[0], "tfPassword"), NotificationSettingRows::passwordPlaceholder());

    // No server answer comes between the two taps. The switch has to flip by itself, and the
    // second tap has to start from the flipped state, or it would send true again instead of
    // false.
    tap(*shown[4]);
    EXPECT_EQ(NotificationSettingRows::switchState(shown[4]), 1) << "shown at once";
    tap(*shown[4]);
    EXPECT_EQ(NotificationSettingRows::switchState(shown[4]), 0);
    const auto changes = sentWith("enable_notification_setting");
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NE(changes[0].find(R"("enable":true)"), std::string::npos);
    EXPECT_NE(changes[0].find(R"("name":"sleep")"), std::string::npos);
    EXPECT_NE(changes[1].find(R"("enable":false)"), std::string::npos);
}

// Account type 2 is the demo account here; the other tests log in with type 0.
TEST_F(AccountsScreenTest, TheDemoAccountIsRefusedEveryChangeButTheEntriesStillOpen) {
    logInWith(2, {{FOLLOWED, true}}, {followSettings(), followedAccount()});
    NotificationSettingPanelHandler::singleton()->start({{"gatewayId", FOLLOWED_GATEWAY}});
    finishFadeIn();
    const auto shown = rows(*NotificationSettingPanelHandler::singleton(), "settingsList");
    ASSERT_EQ(shown.size(), 11u);
    tap(*shown[5]);
    EXPECT_EQ(topDialogText(), "The demo account can not use function!");
    // Row 5 starts off, having no value in the record. For an ordinary account a tap flips the
    // switch at once, so this catches a flip made before the refusal.
    EXPECT_EQ(NotificationSettingRows::switchState(shown[5]), 0);
    // The dialog is closed and faded out before the next row is tapped.
    tapOk();
    finishFadeOut();
    EXPECT_TRUE(sentWith("enable_notification_setting").empty());

    tap(*shown[2]);  // the relay entry: the passwords match
    serveReads(followedGatewayRecords());
    finishFadeIn();
    EXPECT_TRUE(NotificationSettingRelayPanelHandler::singleton()->isActived());
}

// The settings still hold "follow1" while the account record says "changed", so the first tap must
// be refused. Receiving a matching account record is all that happens before the second tap, which
// shows that the passwords are compared at each tap and not once when the screen opens.
TEST_F(AccountsScreenTest, TheRelayEntryOpensOnlyWhileTheFollowPasswordHoldsAndListsEveryRelayOfTheGateway) {
    logInWith(0, {{FOLLOWED, true}}, {followSettings(), followedAccount("changed")});
    NotificationSettingPanelHandler::singleton()->start({{"gatewayId", FOLLOWED_GATEWAY}});
    finishFadeIn();
    auto shown = rows(*NotificationSettingPanelHandler::singleton(), "settingsList");
    ASSERT_EQ(shown.size(), 11u);
    tap(*shown[2]);
    EXPECT_EQ(topDialogText(), "The followed account's password is wrong!");
    EXPECT_FALSE(NotificationSettingRelayPanelHandler::singleton()->isActived());
    tapOk();
    finishFadeOut();

    Json repaired = followedAccount("follow1");
    repaired["version"] = 2;
    receive(repaired);
    tap(*shown[2]);
    // The levels are read one after the other, since the gateway record names the nodes and the
    // nodes name the devices. Each pass offers the whole set again for whatever is wanted next.
    for (int level = 0; level < 3; ++level) serveReads(followedGatewayRecords());  // gateway, nodes, devices
    finishFadeIn();
    ASSERT_TRUE(NotificationSettingRelayPanelHandler::singleton()->isActived());
    const auto relays = rows(*NotificationSettingRelayPanelHandler::singleton(), "settingsList");
    std::vector<std::string> names;
    for (const auto& row : relays) names.push_back(textOf(*row, "tfCaption"));
    EXPECT_EQ(names, (std::vector<std::string>{"unnamed", "Hall light", "Hall curtain"}))
        << "by id, the IR controller left out, a key name translated";
    ASSERT_EQ(relays.size(), 3u);
    // n2_0 is the one entry in the settings' devices, so its switch is on. n2_1 is not listed, so
    // the tap below turns it on and must send true.
    EXPECT_EQ(NotificationSettingRows::switchState(relays[1]), 1);
    tap(*relays[2]);
    const auto changes = sentWith("enable_notification_setting_relay");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NE(changes[0].find(R"("relayId":"n2_1")"), std::string::npos);
    EXPECT_NE(changes[0].find(R"("enable":true)"), std::string::npos);
}

// Two causes lead to the same warning: the first follow has a settings record with valid set to
// false, the second has no records at all.
TEST_F(AccountsScreenTest, FollowedAccountsShowTheirWarningsAndTheEnableSwitchIsSentAtOnce) {
    Json invalid = followSettings({{"valid", false}});
    logInWith(0, {{FOLLOWED, false}, {"13900000404", true}}, {invalid, followedAccount()});
    NotificationAccountsPanelHandler::singleton()->start();
    finishFadeIn();
    serveReads({invalid, followedAccount()});
    auto shown = rows(*NotificationAccountsPanelHandler::singleton(), "accountList");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(textOf(*shown[0], "tfInfo"),
              "The gateway of 13900000001 is return-to-factory, please delete the follow");
    EXPECT_EQ(textOf(*shown[1], "tfInfo"),
              "The gateway of 13900000404 is return-to-factory, please delete the follow") << "no such account";

    // Both faults are present at once, as only then can the test tell which warning goes first:
    // valid is still false, and "old" differs from the account's "follow1".
    Json wrong = followSettings({{"valid", false}, {"password", "old"}, {"version", 2}});
    receive(wrong);
    // The rows are taken before the reads are served and their text is looked at afterwards, so
    // the rows already held must show the new warning.
    shown = rows(*NotificationAccountsPanelHandler::singleton(), "accountList");
    serveReads({wrong, followedAccount()});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(textOf(*shown[0], "tfInfo"), "13900000001:Password is wrong.") << "the password wins over validity";

    auto enable = child(*shown[0], "btnEnable");
    // Off because the owner's follows hold false for this account.
    EXPECT_EQ(StateButtonHelper::getState(enable), 0);
    tap(*enable);
    EXPECT_EQ(StateButtonHelper::getState(enable), 1);
    tap(*enable);
    const auto changes = sentWith("enable_focus_user");
    // The requests must go from true to false, so the second tap builds on the state the first one
    // left, with no answer in between.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NE(changes[0].find(R"("enable":true)"), std::string::npos);
    EXPECT_NE(changes[1].find(R"("enable":false)"), std::string::npos);
}

TEST_F(AccountsScreenTest, APressOnAFollowedAccountLogsInAsThatAccount) {
    logInWith(0, {{FOLLOWED, true}}, {followSettings(), followedAccount()});
    // With remembering off, the follow's password must still reach the login form, while automatic
    // login stays off.
    StorageManager::setRememberPassword(false);
    NotificationAccountsPanelHandler::singleton()->start();
    finishFadeIn();
    serveReads({followSettings(), followedAccount()});
    const auto shown = rows(*NotificationAccountsPanelHandler::singleton(), "accountList");
    ASSERT_EQ(shown.size(), 1u);
    pointer.press(*child(*shown[0], "btnBackground"));
    // Holds the pointer 50 ms past the press time before it is released, so that this counts as a
    // press and not as a tap.
    advance(GestureHelper::PRESS_MS + 50);
    pointer.release({0, 0});
    // Runs what is already due without moving the virtual clock.
    advance(0);
    EXPECT_EQ(StorageManager::loginName(), FOLLOWED);
    EXPECT_FALSE(StorageManager::autoLogin());
    EXPECT_TRUE(LoginPanelHandler::singleton()->isActived());
    EXPECT_EQ(loginField("tfLoginName"), FOLLOWED);
    EXPECT_EQ(loginField("tfPassword"), "follow1");
    EXPECT_EQ(loginState("btnLogin"), 1) << "logging in at once";
    ASSERT_EQ(sockets.socketCount(), 2u) << "the login that ended closed its link";
    // Peer 0 is the owner's link, whose last request must be the logout; the second socket belongs
    // to the new login.
    EXPECT_EQ(opcodesOf(apiRequestsIn(sockets.peer(0).received())).back(), "logout");
    // Takes the login request itself, as the filled form alone does not prove which account is
    // sent to the server.
    const ApiRequest login = connectAndTakeLogin();
    EXPECT_EQ(login.message["userId"], FOLLOWED);
}

TEST_F(AccountsScreenTest, AliasesStandByNameDescendingAndNewIsRefusedAtTheLimit) {
    logInWith(0, Json::object(), {}, {{"registerUsers", {"b2", "B1", "a1"}}});
    RegisterUserPanelHandler::singleton()->start();
    finishFadeIn();
    std::vector<std::string> names;
    for (const auto& row : rows(*RegisterUserPanelHandler::singleton(), "accountList")) names.push_back(textOf(*row, "tfCaption"));
    // Descending by character code: b is 0x62, a is 0x61 and B is 0x42, so upper case comes last.
    // An order that ignored case would give b2, B1, a1.
    EXPECT_EQ(names, (std::vector<std::string>{"b2", "a1", "B1"}));
    // Three aliases exist already, so the button must bring up the refusal.
    tap(*RegisterUserPanelHandler::singleton()->getInstanceSurface("btnCreate"));
    EXPECT_EQ(topDialogText(), "Alias accounts should be less than 1!");
}

TEST_F(AccountsScreenTest, AChangedPasswordIsSentAndARememberedPasswordFollowsIt) {
    logInWith(0, Json::object());
    // The stored password starts as "secret", so finding "newpass1" at the end proves that the
    // change wrote it.
    StorageManager::setRememberPassword(true);
    StorageManager::setLoginPassword("secret");
    const auto& screen = PasswordPanelHandler::singleton();
    screen->start();
    finishFadeIn();
    // Looks the field up at each call, so it also serves after the screen has been opened again.
    auto field = [&](const char* name) { return std::dynamic_pointer_cast<rt::TextField>(screen->getInstanceSurface(name)); };
    field("tfOrigin")->setText("secret");
    field("tfPassword")->setText("newpass1");
    // Differs from the new password in its last character only. After the refusal just this field
    // is corrected, so the other two must have kept their text.
    field("tfRepeat")->setText("newpass2");
    tap(*screen->getInstanceSurface("btnConfirm"));
    EXPECT_EQ(topDialogText(), "The repeat password don't match the new password.");
    tapOk();
    finishFadeOut();
    field("tfRepeat")->setText("newpass1");
    tap(*screen->getInstanceSurface("btnConfirm"));
    // Ends up as the last matching request. If none was sent it stays as constructed, and the
    // assertion after the loop stops the test.
    ApiRequest change;
    for (const auto& request : sent())
        if (request.message.value("opcode", "") == "password") change = request;
    ASSERT_EQ(change.message["opcode"], "password");
    EXPECT_EQ(change.message["origin"], "secret");
    EXPECT_EQ(change.message["password"], "newpass1");
    // The answer carries the seq of its request, which ties the two together. The success text and
    // the stored password are checked only once it has arrived.
    answerResult(change.message["seq"].get<int>());
    advance(50);
    EXPECT_EQ(topDialogText(), "The password has been changed.");
    EXPECT_EQ(StorageManager::loginPassword(), "newpass1");
    tapOk();
    finishFadeOut();
    EXPECT_FALSE(screen->isActived());
    // The handler is a singleton, so text typed before could survive into the next opening; this
    // one has to find the field cleared.
    screen->start();
    finishFadeIn();
    EXPECT_EQ(field("tfPassword")->text(), "") << "each opening starts empty";
}

}  // namespace
}  // namespace hovrel::testing
