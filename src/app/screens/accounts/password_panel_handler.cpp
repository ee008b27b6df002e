/*
 * Takes the old password and the new one twice, checks the new one locally and sends the change.
 * Control runs from the confirm button through the check and the demo account guard to the
 * request, and its answer updates the stored login before the success dialog appears. Closing
 * waits for that dialog. The panel is a reused singleton, so its fields are emptied on
 * deactivation.
 */
#include "app/screens/accounts/password_panel_handler.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "app/dialogs/screen_message.h"
#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "app/screens/accounts/credential_checks.h"
#include "app/screens/accounts/credential_dialog.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/demo_account_guard.h"
#include "app/screens/panel_singleton.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/helper/button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <utility>

namespace hovrel {
namespace {

constexpr const char* ORIGIN_FIELD = "tfOrigin";
constexpr const char* PASSWORD_FIELD = "tfPassword";
constexpr const char* REPEAT_FIELD = "tfRepeat";
// Used both for masking and for emptying, so a password field added here gets both.
constexpr const char* FIELDS[] = {ORIGIN_FIELD, PASSWORD_FIELD, REPEAT_FIELD};

const std::pair<const char*, const char*> LABELS[] = {
    {"tfOriginInfo", "info_password_origin"},
    {"tfPasswordInfo", "info_password_password"},
    {"tfRepeatInfo", "info_password_repeat"},
};

// The stored login keeps working: a remembered password follows the change.
void rememberNewPassword(const std::string& password) {
    // Either setting is enough to store the new password, since automatic login needs it even when
    // remembering is off; with both off nothing is written.
    if (!StorageManager::rememberPassword() && !StorageManager::autoLogin()) return;
    StorageManager::setLoginPassword(password);
    // The setter comes first so that the save includes the new password.
    StorageManager::saveLoginSetting();
}

}  // namespace

const std::shared_ptr<PasswordPanelHandler>& PasswordPanelHandler::singleton() {
    return panelSingleton<PasswordPanelHandler>();
}

PasswordPanelHandler::PasswordPanelHandler() {
    attachClosingBackKey(*this);
    std::make_shared<ButtonHandler>("btnCancel")
        ->setCaption(LanguageManager::singleton().translate(ConfirmPanelHandler::CAPTION_NO))
        .setClickHandler([this](int) { close(); })
        .attach(*this);
}

PasswordPanelHandler::~PasswordPanelHandler() = default;

void PasswordPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    const LanguageManager& language = LanguageManager::singleton();
    // A label missing from the drawn panel is skipped and the others are still set.
    for (const auto& [name, key] : LABELS) {
        if (auto label = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(name))) label->setText(language.translate(key));
    }
    for (const char* name : FIELDS) {
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(name))) field->setDisplayAsPassword(true);
    }
    ButtonHelper::make(std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface("btnConfirm")),
                       language.translate(ConfirmPanelHandler::CAPTION_YES),
                       [this](const std::shared_ptr<rt::MovieClip>&) { confirm(); });
}

// Without this, typed passwords would still be in the fields when the same panel is shown again.
void PasswordPanelHandler::onDeactive() {
    PopupPanelHandler::onDeactive();
    for (const char* name : FIELDS) {
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(name))) field->setText("");
    }
}

// A missing field reads as an empty text, so the checks handle it like a field left blank.
std::string PasswordPanelHandler::fieldText(const char* name) const {
    auto field = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(name));
    return field ? field->text() : "";
}

void PasswordPanelHandler::confirm() {
    const std::string origin = fieldText(ORIGIN_FIELD);
    const std::string password = fieldText(PASSWORD_FIELD);
    // Only the new password and its repetition are checked here, and a refusal sends nothing; the
    // old password goes out with the request as typed.
    if (auto refusal = checkNewPassword(password, fieldText(REPEAT_FIELD))) {
        showCredentialRefusal(*refusal);
        return;
    }
    std::weak_ptr<PasswordPanelHandler> weak = singleton();
    // Both texts are captured by value, so emptying the fields while the request is pending does
    // not affect it.
    unlessDemoAccount([weak, origin, password] {
        Api::password(origin, password, [weak, password](const Api::Json&) {
            // Done in the answer and not on sending, so the stored login keeps the old password
            // until then.
            rememberNewPassword(password);
            showScreenMessage("confirm_password_success", nullptr, [weak] {
                // The screen is held weakly, as it may be gone when the dialog is confirmed.
                if (auto self = weak.lock()) self->close();
            });
        });
    });
}

}  // namespace hovrel
