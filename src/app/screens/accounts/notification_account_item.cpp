/*
 * Builds a list row at once with what is known, the followed id and its enabled state, and
 * completes it as records arrive. The followed account is loaded first, because its gateway
 * address is needed to find the follow's settings; those then decide on a warning and enable the
 * login press. Callbacks hold the row weakly, so a row dropped by a rebuild of the list can go
 * while loads are pending, and late answers then do nothing.
 */
#include "app/screens/accounts/notification_account_item.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "app/objects/account.h"
#include "app/objects/notification_settings.h"
#include "app/screens/accounts/login_switch.h"
#include "app/screens/accounts/notification_setting_panel_handler.h"
#include "app/screens/accounts/notification_setting_rows.h"
#include "app/screens/demo_account_guard.h"
#include "framework/ao/accessor_factory.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/helper/state_button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace hovrel {
namespace {

using Clip = std::shared_ptr<rt::MovieClip>;
using WeakClip = std::weak_ptr<rt::MovieClip>;

// Gives null when the row has gone, has no such child, or the child is not a movie clip.
Clip childClip(const WeakClip& row, const char* name) {
    auto clip = row.lock();
    return clip ? std::dynamic_pointer_cast<rt::MovieClip>(clip->getChildByName(name)) : nullptr;
}

void showInfo(const WeakClip& row, const std::string& text) {
    auto clip = row.lock();
    if (!clip) return;
    if (auto info = std::dynamic_pointer_cast<rt::TextField>(clip->getChildByName("tfInfo"))) info->setText(text);
}

std::string warning(const char* key, const std::string& followedId) {
    return LanguageManager::singleton().translate(key, {{"account", followedId}});
}

void makeEnableSwitch(const WeakClip& row, const std::string& followedId, bool enabled) {
    StateButtonHelper::make(childClip(row, "btnEnable"), {"", ""},
                            [followedId](const Clip& button, int state) {
                                // Holding the button weakly keeps the guarded action from
                                // prolonging its life.
                                std::weak_ptr<rt::MovieClip> weakButton = button;
                                unlessDemoAccount([weakButton, followedId, state] {
                                    // `state` is the state being left: a press at DISABLED (0)
                                    // sends the enable request and shows ENABLED (1), and a press
                                    // at ENABLED does the reverse.
                                    if (state == NotificationAccountItem::DISABLED) {
                                        Api::enableFocusUser(followedId);
                                    } else {
                                        Api::disableFocusUser(followedId);
                                    }
                                    // The button changes without waiting for the server's answer.
                                    // It does so inside the guard, so a press that the guard
                                    // refuses leaves the switch as it was.
                                    StateButtonHelper::state(weakButton.lock(),
                                                             state == NotificationAccountItem::DISABLED
                                                                 ? NotificationAccountItem::ENABLED
                                                                 : NotificationAccountItem::DISABLED);
                                });
                            });
    // The initial state is set directly from the follow's flag and sends no request, as requests
    // are made only in the press callback.
    StateButtonHelper::state(childClip(row, "btnEnable"),
                             enabled ? NotificationAccountItem::ENABLED : NotificationAccountItem::DISABLED);
}

void makeDelete(const WeakClip& row, const std::string& followedId) {
    ButtonHelper::make(childClip(row, "btnDelete"),
                       LanguageManager::singleton().translate("button_caption_focus_user_delete"),
                       [followedId](const Clip&) {
                           unlessDemoAccount([followedId] {
                               // The question is put together at the press and names the account.
                               // The delete request is sent only from the dialog's confirm
                               // callback, and the row itself is not removed here: the list drops
                               // it when it is next rebuilt.
                               PanelParam param{{"info", warning("confirm_notification_accounts_delete", followedId)},
                                                {"style", ConfirmPanelHandler::STYLE_YESNO}};
                               param.set("cbConfirm", ConfirmPanelHandler::Callback([followedId] {
                                             Api::deleteFocusUser(followedId);
                                         }));
                               std::make_shared<ConfirmPanelHandler>()->start(param);
                           });
                       });
}

void makeLink(const WeakClip& row, const std::string& gatewayId) {
    ButtonHelper::make(childClip(row, "btnLink"), "", [gatewayId](const Clip&) {
        NotificationSettingPanelHandler::singleton()->start({{"gatewayId", gatewayId}});
    });
}

// The press over the row switches the login; it takes the follow's password
// as it is at the press.
void makeLoginSwitch(const WeakClip& row, const std::string& followedId,
                     const std::shared_ptr<NotificationSettings>& settings) {
    // The press must not keep the settings record alive; once the record has gone, pressing does
    // nothing.
    std::weak_ptr<NotificationSettings> weakSettings = settings;
    StateButtonHelper::make(childClip(row, "btnBackground"), {""}, nullptr, nullptr,
                            [followedId, weakSettings](const Clip&, int) {
                                if (auto current = weakSettings.lock()) switchLoginTo(followedId, current->password());
                            });
}

void followSettingsArrived(const WeakClip& row, const std::string& followedId,
                           const std::shared_ptr<Account>& followed,
                           const std::shared_ptr<NotificationSettings>& settings) {
    // Without settings the row keeps showing the id and gets no login press.
    if (!settings) return;
    // The password is compared first, so a follow that has an outdated password and is also not
    // valid shows the password warning alone. Neither warning stops the login press from being set
    // up below.
    if (settings->password() != followed->password()) {
        showInfo(row, warning("info_notification_account_password_error", followedId));
    } else if (!settings->valid()) {
        showInfo(row, warning("info_notification_account_valid_error", followedId));
    }
    makeLoginSwitch(row, followedId, settings);
}

void followedAccountArrived(const WeakClip& row, const std::string& followedId,
                            const std::shared_ptr<Account>& followed) {
    if (row.expired()) return;
    // An account that cannot be had leaves a row with a warning, but with its enable switch and
    // Delete still working, since those need only the id.
    if (!followed) {
        showInfo(row, warning("info_notification_account_valid_error", followedId));
        return;
    }
    const std::string gatewayId = followed->gatewayMacAddr();
    // `followed` is captured by shared pointer so that its password is still there to compare when
    // the settings arrive.
    AccessorFactory::singleton().loadAs<NotificationSettings>(
        followSettingsId(StorageManager::loginName(), gatewayId),
        [row, followedId, followed](const std::shared_ptr<NotificationSettings>& settings) {
            if (!row.expired()) followSettingsArrived(row, followedId, followed, settings);
        });
    // The link needs only the gateway id, so it does not wait for the settings and works even if
    // they never arrive.
    makeLink(row, gatewayId);
}

}  // namespace

std::shared_ptr<rt::MovieClip> NotificationAccountItem::make(const std::string& followedId, bool enabled) {
    auto row = AssetHelper::makeMovieClipInternel(CLASS_NAME)->clip();
    if (!row) return row;
    const WeakClip weakRow = row;
    makeEnableSwitch(weakRow, followedId, enabled);
    makeDelete(weakRow, followedId);
    // The id has to be shown before the load starts; otherwise it could overwrite a warning if the
    // callback ran at once.
    showInfo(weakRow, followedId);
    AccessorFactory::singleton().forceLoad(followedId, [weakRow, followedId](const AccessorObjectPtr& record) {
        followedAccountArrived(weakRow, followedId, std::dynamic_pointer_cast<Account>(record));
    });
    return row;
}

}  // namespace hovrel
