/*
 * Creates the alarm record popup's controls in the constructor and refills them at each start. A
 * start stores the two ids, switches the actions by account, hands the alarm id to the list and
 * only then runs the base start. The title waits for onLoaded, since its text field is looked up
 * on the loaded surface.
 */
#include "app/screens/logs/notification_alarm_panel_handler.h"

#include "app/components/button_help_handler.h"
#include "app/dialogs/confirm_panel_handler.h"
#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/logs/alarm_blink_button_handler.h"
#include "app/screens/logs/notification_alarm_scroll_handler.h"
#include "app/screens/panel_singleton.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/components/text_handler.h"
#include "framework/ui/scroll/sort_options.h"
#include "runtime/text/text_field.h"

namespace hovrel {

const std::shared_ptr<NotificationAlarmPanelHandler>& NotificationAlarmPanelHandler::singleton() {
    return panelSingleton<NotificationAlarmPanelHandler>();
}

NotificationAlarmPanelHandler::NotificationAlarmPanelHandler() {
    const auto& language = LanguageManager::singleton();
    attachClosingBackKey(*this);
    std::make_shared<ButtonHandler>("btnReturn")
        ->setCaption(language.translate("button_caption_return"))
        .setClickHandler([this](int) { close(); })
        .attach(*this);
    std::make_shared<ButtonHelpHandler>(HELP_KEY)->attach(*this);
    _accountInfo = std::make_shared<TextHandler>("tfAccountInfo");
    _accountInfo->attach(*this);
    _list = std::make_shared<NotificationAlarmScrollHandler>("list");
    _list->enableOrder(SortOptions::NUMERIC | SortOptions::DESCENDING).fixHeight();
    _list->attach(*this);
    auto cancel = std::make_shared<ButtonHandler>("btnAlarmCancel");
    cancel->setCaption(language.translate("button_caption_alarm_cancel")).setClickHandler([this](int) { cancelAlarm(); });
    _actions[0] = cancel;
    _actions[1] = std::make_shared<ButtonBeeBlinkHandler>();
    _actions[2] = std::make_shared<ButtonRelayBlinkHandler>();
    for (const auto& action : _actions) action->attach(*this);
}

NotificationAlarmPanelHandler::~NotificationAlarmPanelHandler() = default;

PanelHandler& NotificationAlarmPanelHandler::start(const PanelParam& param) {
    // A missing id becomes the empty string, so nothing of the alarm shown before stays in the
    // reused panel.
    _alarmId = param.text("alarmId").value_or("");
    _accountId = param.text("accountId").value_or("");
    const bool own = _accountId == StorageManager::loginName();
    // Both branches are needed because the panel is reused: another account's alarm leaves the
    // actions disabled, and the next own alarm must enable them again.
    for (const auto& action : _actions) {
        if (own) {
            action->enable();
        } else {
            action->disable();
        }
    }
    _accountInfo->setText(LanguageManager::singleton().translate("info_notification_alarm_account", {{"account", _accountId}}));
    // The id has to be in the list before the base start, because the list builds from whatever id
    // it holds when it is activated.
    _list->setAlarm(_alarmId);
    return PopupPanelHandler::start(param);
}

void NotificationAlarmPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    if (auto title = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface("tfTitle")))
        title->setText(LanguageManager::singleton().translate("panel_title_notification_alarm"));
}

void NotificationAlarmPanelHandler::cancelAlarm() const {
    // The dialog opens from the answer's callback, not after the call, so it cannot come before
    // the server's answer. The callback captures nothing of the panel and so does not depend on it
    // still being open.
    Api::alarmCancel([](const rt::Json&) {
        std::make_shared<ConfirmPanelHandler>()->start(
            {{"info", LanguageManager::singleton().translate("confirm_alarm_cancel_successed")}});
    });
}

}  // namespace hovrel
