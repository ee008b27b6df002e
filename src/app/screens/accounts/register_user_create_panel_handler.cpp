/*
 * Adds the second password field to the shared credential dialog: it names both password fields to
 * the base, fills in the texts and supplies the comparison as an extra check. Sending the alias is
 * left to the callback given at start.
 */
#include "app/screens/accounts/register_user_create_panel_handler.h"

#include "app/managers/language_manager.h"
#include "app/screens/panel_singleton.h"
#include "runtime/text/text_field.h"

#include <utility>

namespace hovrel {
namespace {

// Each label or hint with its language key.
const std::pair<const char*, const char*> TEXTS[] = {
    {"tfInfoName", "info_register_user_info_name"},
    {"tfInfoPassword", "info_register_user_info_password"},
    {"tfInfoPassword2", "info_register_user_info_password2"},
    {"tfLimitName", "info_register_user_limit_name"},
    {"tfLimitPassword", "info_register_user_limit_password"},
    {"tfLimitPassword2", "info_register_user_limit_password2"},
};

}  // namespace

const std::shared_ptr<RegisterUserCreatePanelHandler>& RegisterUserCreatePanelHandler::singleton() {
    return panelSingleton<RegisterUserCreatePanelHandler>();
}

RegisterUserCreatePanelHandler::RegisterUserCreatePanelHandler() : CredentialDialog({"tfPassword", "tfPassword2"}) {}

void RegisterUserCreatePanelHandler::onLoaded(const IAssetLoader* loader) {
    CredentialDialog::onLoaded(loader);
    // Each text is set only if its field exists, so a missing one does not stop the rest.
    for (const auto& [name, key] : TEXTS) {
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(name)))
            field->setText(LanguageManager::singleton().translate(key));
    }
}

// The comparison is exact, including case: "abc123" and "Abc123" are refused. An empty optional
// means that this check has no objection.
std::optional<CredentialRefusal> RegisterUserCreatePanelHandler::ownCheck() const {
    if (fieldText("tfPassword") != fieldText("tfPassword2")) return CredentialRefusal{"confirm_repeat_password_diff", {}};
    return std::nullopt;
}

}  // namespace hovrel
