/*
 * Runs the settings screen from opening to close. Each opening loads the account of the stored
 * login name and, once the answer is there, has the list show the rows for it. The _open flag
 * links the parts: the rows ask it before they act on a tap, and a late answer is dropped when it
 * is false.
 */
#include "app/screens/settings/system_setting_panel_handler.h"

#include "app/components/button_help_handler.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "app/objects/account.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/panel_singleton.h"
#include "app/screens/settings/system_setting_scroll_handler.h"
#include "framework/ao/accessor_factory.h"
#include "framework/task/latest_task.h"
#include "runtime/text/text_field.h"

namespace hovrel {

const std::shared_ptr<SystemSettingPanelHandler>& SystemSettingPanelHandler::singleton() {
    return panelSingleton<SystemSettingPanelHandler>();
}

SystemSettingPanelHandler::SystemSettingPanelHandler() {
    attachClosingBackKey(*this);
    std::make_shared<ButtonHelpHandler>("help_system_setting")->attach(*this);
    attachReturnButton(*this);
    // The rows get this check as their guard, so it must read the flag at each call and not copy
    // its value.
    _list = std::make_shared<SystemSettingScrollHandler>([this] { return _open; });
    _list->attach(*this);
}

SystemSettingPanelHandler::~SystemSettingPanelHandler() = default;

void SystemSettingPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    if (auto title = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface("tfTitle")))
        title->setText(LanguageManager::singleton().translate("panel_title_system_setting"));
}

void SystemSettingPanelHandler::onActive() {
    PopupPanelHandler::onActive();
    // Set before the load starts, because the callback gives up while the flag is false.
    _open = true;
    const LatestToken token = LatestTask::acquire("SystemSettingPanelHandler.account");
    const std::string loginName = StorageManager::loginName();
    // Held weakly, so that a pending load does not keep the panel alive.
    const std::weak_ptr<SystemSettingPanelHandler> weak =
        std::static_pointer_cast<SystemSettingPanelHandler>(shared_from_this());
    AccessorFactory::singleton().loadAs<Account>(
        loginName, LatestTask::make(token, [weak, loginName](const std::shared_ptr<Account>& account) {
            auto self = weak.lock();
            if (!self || !self->_open) return;
            // The name captured at the start of the load goes with its answer, even if the stored
            // name has changed since. Without an account record the menu is built for type -1, and
            // a later opening that finds the real type builds it again.
            self->_list->showFor(loginName,
                                 account ? account->accountType() : SystemSettingScrollHandler::UNKNOWN_ACCOUNT_TYPE);
        }));
}

void SystemSettingPanelHandler::close() {
    // Cleared before the base class closes, so that taps during the closing do nothing.
    _open = false;
    PopupPanelHandler::close();
}

}  // namespace hovrel
