/*
 * Carries a name and password dialog from loading to its answer. Loading masks the password
 * fields, OK reads the fields and runs the shared checks before the subclass's own, and a refusal
 * leaves the dialog open. When the checks pass, copies of the typed values go through the demo
 * account guard to the stored callback.
 */
#include "app/screens/accounts/credential_dialog.h"

#include "app/dialogs/dialog_answer_buttons.h"
#include "app/dialogs/screen_message.h"
#include "app/screens/demo_account_guard.h"
#include "framework/ui/components/text_handler.h"
#include "runtime/text/text_field.h"

#include <utility>

namespace hovrel {
namespace {

constexpr const char* NAME_FIELD = "tfName";
constexpr const char* PASSWORD_FIELD = "tfPassword";

}  // namespace

void showCredentialRefusal(const CredentialRefusal& refusal) {
    // A refusal without a limit passes null parameters, as its text has no number to fill in.
    const rt::Json params = refusal.limit ? rt::Json{{"limit", *refusal.limit}} : rt::Json(nullptr);
    showScreenMessage(refusal.key, params);
}

CredentialDialog::CredentialDialog(std::vector<std::string> maskedFields) : _maskedFields(std::move(maskedFields)) {
    attachDialogAnswerButtons(*this, [this] { confirm(); });
    _name = std::make_shared<TextHandler>(NAME_FIELD);
    _name->selection().attach(*this);
}

CredentialDialog::~CredentialDialog() = default;

void CredentialDialog::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    for (const std::string& name : _maskedFields) {
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(name))) field->setDisplayAsPassword(true);
    }
}

PanelHandler& CredentialDialog::start(const PanelParam& param) {
    if (auto cb = param.callback<Callback>("cbConfirm")) _cbConfirm = std::move(cb);
    return PopupPanelHandler::start(param);
}

void CredentialDialog::onDeactive() {
    PopupPanelHandler::onDeactive();
    _name->setText("");
    for (const std::string& name : _maskedFields) {
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(name))) field->setText("");
    }
}

std::string CredentialDialog::fieldText(const std::string& name) const {
    // A field that is absent or not a text field reads as empty, which the length check refuses
    // while the minimum is above zero.
    auto field = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(name));
    return field ? field->text() : "";
}

void CredentialDialog::confirm() {
    const std::string name = _name->text();
    const std::string password = fieldText(PASSWORD_FIELD);
    auto refusal = checkLoginCredentials(name, password, CredentialLimits::configured());
    // The subclass's rule is asked only after the shared ones pass, so one press shows at most one
    // refusal.
    if (!refusal) refusal = ownCheck();
    if (refusal) {
        showCredentialRefusal(*refusal);
        return;
    }
    // The fields are read now: the dialog empties them once it has gone.
    const Callback cbConfirm = _cbConfirm;
    // The lambda holds copies and not `this`, so it does not depend on the dialog still being open
    // when it runs.
    unlessDemoAccount([cbConfirm, name, password] {
        if (cbConfirm) cbConfirm(name, password);
    });
    close();
}

}  // namespace hovrel
