/*
 * Keeps the list of followed accounts in step with the own account's record. Each build empties
 * the list, loads the own account and adds a row per follow; record updates, a successful follow
 * and the base screen lead back to it. Updates are listened to only between activation and
 * deactivation, and asynchronous answers hold the screen weakly.
 */
#include "app/screens/accounts/notification_accounts_panel_handler.h"

#include "app/managers/api.h"
#include "app/managers/storage_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/account.h"
#include "app/objects/notification_settings.h"
#include "app/screens/accounts/notification_account_create_panel_handler.h"
#include "app/screens/accounts/notification_account_item.h"
#include "app/screens/panel_singleton.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ao/accessor_object.h"
#include "framework/ui/scroll/sort_options.h"
#include "runtime/display/movie_clip.h"

namespace hovrel {

const std::shared_ptr<NotificationAccountsPanelHandler>& NotificationAccountsPanelHandler::singleton() {
    return panelSingleton<NotificationAccountsPanelHandler>();
}

NotificationAccountsPanelHandler::NotificationAccountsPanelHandler()
    : AccountListScreen({"panel_title_notification_accounts", "help_notification_accounts",
                         "button_caption_notification_accounts_create"},
                        SortOptions::NUMERIC | SortOptions::DESCENDING),
      _onUpdate(makeMessageCallback([this](const GameMessage& message) { onRecordUpdate(message); })) {}

NotificationAccountsPanelHandler::~NotificationAccountsPanelHandler() {
    // The callback captures `this`, so it must not stay installed after the screen is destroyed,
    // even if no deactivation came first.
    Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
}

void NotificationAccountsPanelHandler::onActive() {
    AccountListScreen::onActive();
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
}

void NotificationAccountsPanelHandler::onDeactive() {
    AccountListScreen::onDeactive();
    Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, _onUpdate);
}

void NotificationAccountsPanelHandler::build() {
    clearRows();
    // The id set is emptied together with the rows; ids left in it would keep their accounts out
    // of the new list.
    _accounts.clear();
    std::weak_ptr<NotificationAccountsPanelHandler> weak = singleton();
    AccessorFactory::singleton().loadAs<Account>(StorageManager::loginName(), [weak](const std::shared_ptr<Account>& own) {
        auto self = weak.lock();
        if (!self || !own) return;
        for (const auto& follow : own->notificationUsers()) {
            // If two builds wait at once, both have already cleared the list. The first answer
            // adds accounts A and B, and the second finds both ids taken and adds nothing.
            if (!self->_accounts.insert(follow.key).second) continue;
            self->addRow(NotificationAccountItem::make(follow.key, follow.value));
        }
    });
}

void NotificationAccountsPanelHandler::create() {
    std::weak_ptr<NotificationAccountsPanelHandler> weak = singleton();
    NotificationAccountCreatePanelHandler::singleton()->start(
        {{"cbConfirm", CredentialDialog::Callback([weak](const std::string& name, const std::string& password) {
              // The rebuild waits for the server's answer, so the list is not reloaded before the
              // follow has been made.
              Api::createFocusUser(name, password, [weak](const Api::Json&) {
                  if (auto self = weak.lock()) self->build();
              });
          })}});
}

void NotificationAccountsPanelHandler::onRecordUpdate(const GameMessage& message) {
    if (!isActived()) return;
    const auto* record = message.ctxAs<AccessorObjectPtr>();
    if (!record || !*record) return;
    const std::string& loginName = StorageManager::loginName();
    // The id is compared as well as the type, because account records of followed users are loaded
    // too and their updates should not rebuild the list.
    const bool ownAccount = (*record)->accessorType() == AccessorWrapper::ACCESSOR_TYPE_ACCOUNT && (*record)->id() == loginName;
    const auto settings = std::dynamic_pointer_cast<NotificationSettings>(*record);
    if (ownAccount || (settings && settings->ownerId() == loginName)) build();
}

}  // namespace hovrel
