/*
 * Shows the message settings of one follow: a row to change its password, two entries to the group
 * and relay screens, and a switch per reminder. A build loads the follow's settings under a token
 * and adds the rows in one go once they arrive. The entries check the follow password against the
 * followed account at each press before they open their screen, while the switches and the
 * password row send their requests directly, addressed by gateway id.
 */
#include "app/screens/accounts/notification_setting_panel_handler.h"

#include "app/components/button_help_handler.h"
#include "app/dialogs/screen_message.h"
#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "app/objects/account.h"
#include "app/objects/notification_settings.h"
#include "app/screens/accounts/notification_setting_mobile_group_panel_handler.h"
#include "app/screens/accounts/notification_setting_relay_panel_handler.h"
#include "app/screens/accounts/notification_setting_rows.h"
#include "app/screens/panel_singleton.h"
#include "framework/ao/accessor_factory.h"
#include "framework/task/latest_task.h"

#include <functional>
#include <utility>

namespace hovrel {
namespace {

constexpr const char* BUILD_KEY = "NotificationSettingPanelHandler.settingsList";

// Ties a reminder's name to the getter of its state. The getters are lambdas without captures,
// which convert to plain function pointers.
struct ReminderSwitch {
    const char* name;
    bool (*isOn)(const NotificationSettings&);
};

// In the order of their rows; each name is the settings field and the name sent.
const ReminderSwitch REMINDERS[] = {
    {"home", [](const NotificationSettings& s) { return s.home(); }},
    {"sleep", [](const NotificationSettings& s) { return s.sleep(); }},
    {"forget", [](const NotificationSettings& s) { return s.forget(); }},
    {"business", [](const NotificationSettings& s) { return s.business(); }},
    {"settings", [](const NotificationSettings& s) { return s.settings(); }},
    {"login", [](const NotificationSettings& s) { return s.login(); }},
    {"switchError", [](const NotificationSettings& s) { return s.switchError(); }},
    {"gatewayError", [](const NotificationSettings& s) { return s.gatewayError(); }},
};

std::string translate(const std::string& key) { return LanguageManager::singleton().translate(key); }

// Opens `open` only while the follow password is the followed account's own.
void whenFollowPasswordHolds(const std::shared_ptr<NotificationSettings>& settings, std::function<void()> open) {
    // The account is loaded anew at each press, so the comparison does not rest on what was known
    // when the row was built.
    AccessorFactory::singleton().forceLoad(
        settings->userId(), [settings, open = std::move(open)](const AccessorObjectPtr& record) {
            const auto followed = std::dynamic_pointer_cast<Account>(record);
            // When the account cannot be had, nothing opens and no message appears; the message
            // below is for a password that differs.
            if (!followed) return;
            if (followed->password() != settings->password()) {
                showScreenMessage("confirm_notification_password_error");
                return;
            }
            open();
        });
}

}  // namespace

const std::shared_ptr<NotificationSettingPanelHandler>& NotificationSettingPanelHandler::singleton() {
    return panelSingleton<NotificationSettingPanelHandler>();
}

NotificationSettingPanelHandler::NotificationSettingPanelHandler()
    : NotificationSettingsScreen("panel_title_notification_setting", 0) {
    std::make_shared<ButtonHelpHandler>(HELP_KEY)->attach(*this);
}

NotificationSettingPanelHandler::~NotificationSettingPanelHandler() = default;

void NotificationSettingPanelHandler::build() {
    // Taking a new token voids the answer of an earlier build still waiting, which would otherwise
    // add its rows a second time.
    const LatestToken token = LatestTask::acquire(BUILD_KEY);
    std::weak_ptr<NotificationSettingPanelHandler> weak = singleton();
    AccessorFactory::singleton().loadAs<NotificationSettings>(
        followSettingsId(StorageManager::loginName(), gatewayId()),
        LatestTask::make(token, [weak](const std::shared_ptr<NotificationSettings>& settings) {
            auto self = weak.lock();
            // The answer may come after the screen was left, so rows are added only while it is
            // active.
            if (self && settings && self->isActived()) self->addRows(settings);
        }));
}

void NotificationSettingPanelHandler::addRows(const std::shared_ptr<NotificationSettings>& settings) {
    // The id is copied here for the row callbacks, which then stay bound to this gateway even if
    // the screen is started for another one.
    const std::string gateway = gatewayId();
    // The screen sorts without NUMERIC, so the keys compare as text: "-1", "-2" and "-3" come in
    // this order and before "0", as the minus sign precedes the digits.
    addRow(NotificationSettingRows::makePassword(
        translate("info_notification_setting_password"), "-1",
        [gateway](const std::string& password, const std::function<void()>& done) {
            Api::modifyFocusPassword(gateway, password, [done](const Api::Json&) {
                // `done` runs only when the request is answered, so the row is told of the change
                // before the message appears.
                done();
                showScreenMessage("confirm_modify_notification_password_successed");
            });
        }));
    addRow(NotificationSettingRows::makeEntry(translate("info_notification_setting_mobile_group"), "-2",
                                              [settings, gateway] {
                                                  // The row's callback shares ownership of the
                                                  // settings, so the follow password is still there to
                                                  // compare at a later press.
                                                  whenFollowPasswordHolds(settings, [gateway] {
                                                      NotificationSettingMobileGroupPanelHandler::singleton()->start({{"gatewayId", gateway}});
                                                  });
                                              }));
    addRow(NotificationSettingRows::makeEntry(translate("info_notification_setting_relay"), "-3",
                                              [settings, gateway] {
                                                  whenFollowPasswordHolds(settings, [gateway] {
                                                      NotificationSettingRelayPanelHandler::singleton()->start({{"gatewayId", gateway}});
                                                  });
                                              }));
    // The eight reminders get the keys "0" to "7". Compared as text, single digits keep the
    // table's order, but a key such as "10" would land before "2".
    int order = 0;
    for (const ReminderSwitch& reminder : REMINDERS) {
        const std::string name = reminder.name;
        // The name serves twice: "home" gives the caption key "info_notification_setting_home" and
        // is also what the request sends, so renaming a table entry changes both.
        addRow(NotificationSettingRows::makeSwitch(
            translate("info_notification_setting_" + name), reminder.isOn(*settings), std::to_string(order++),
            [gateway, name](bool on) { Api::enableNotificationSetting(gateway, name, on); }));
    }
}

}  // namespace hovrel
