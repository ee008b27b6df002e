/*
 * Gives the follow dialog its shared instance, its one masked field and its translated title, and
 * leaves input, checks and the answer to CredentialDialog.
 */
#include "app/screens/accounts/notification_account_create_panel_handler.h"

#include "app/managers/language_manager.h"
#include "app/screens/panel_singleton.h"
#include "runtime/text/text_field.h"

namespace hovrel {

const std::shared_ptr<NotificationAccountCreatePanelHandler>& NotificationAccountCreatePanelHandler::singleton() {
    return panelSingleton<NotificationAccountCreatePanelHandler>();
}

NotificationAccountCreatePanelHandler::NotificationAccountCreatePanelHandler() : CredentialDialog({"tfPassword"}) {}

void NotificationAccountCreatePanelHandler::onLoaded(const IAssetLoader* loader) {
    CredentialDialog::onLoaded(loader);
    // The title is set only if the loaded panel has a text field of this name; otherwise the step
    // is skipped.
    if (auto title = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface("tfCaption")))
        title->setText(LanguageManager::singleton().translate("panel_title_notification_account_create"));
}

}  // namespace hovrel
