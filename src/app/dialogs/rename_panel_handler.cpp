#include "app/dialogs/rename_panel_handler.h"

#include "app/managers/configure_manager.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "app/objects/account.h"
#include "app/screens/closing_back_key.h"
#include "app/dialogs/confirm_panel_handler.h"
#include "app/screens/panel_singleton.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/components/text_handler.h"
#include "runtime/text/text_field.h"
#include "runtime/text/utf.h"

#include <utility>

namespace hovrel {
namespace {

void showMessage(const std::string& key, const rt::Json& params = nullptr) {
    std::make_shared<ConfirmPanelHandler>()->start({{"info", LanguageManager::singleton().translate(key, params)}});
}

int limit(const char* key, int fallback) {
    return ConfigureManager::singleton().getInt({"limit", key}).value_or(fallback);
}

}  // namespace

const std::shared_ptr<RenamePanelHandler>& RenamePanelHandler::singleton() {
    return panelSingleton<RenamePanelHandler>();
}

RenamePanelHandler::RenamePanelHandler() {
    const LanguageManager& language = LanguageManager::singleton();
    attachClosingBackKey(*this);
    std::make_shared<ButtonHandler>("btnCancel")
        ->setCaption(language.translate(ConfirmPanelHandler::CAPTION_NO))
        .setClickHandler([this](int) { close(); })
        .attach(*this);
    std::make_shared<ButtonHandler>("btnConfirm")
        ->setCaption(language.translate(ConfirmPanelHandler::CAPTION_YES))
        .setClickHandler([this](int) { confirm(); })
        .attach(*this);
    _name = std::make_shared<TextHandler>("tfName");
    _name->selection().attach(*this);
}

RenamePanelHandler::~RenamePanelHandler() = default;

PanelHandler& RenamePanelHandler::start(const PanelParam& param) {
    _caption = param.text("caption").value_or("");
    _defaultName = param.text("defaultName").value_or("");
    if (auto cb = param.callback<Callback>("cbConfirm")) _cbConfirm = std::move(cb);
    return PopupPanelHandler::start(param);
}

void RenamePanelHandler::onActive() {
    PopupPanelHandler::onActive();
    showTexts(_caption, _defaultName);
}

void RenamePanelHandler::onDeactive() {
    PopupPanelHandler::onDeactive();
    showTexts("", "");
}

void RenamePanelHandler::showTexts(const std::string& caption, const std::string& name) {
    _name->setText(name);
    if (auto title = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface("tfCaption"))) title->setText(caption);
}

void RenamePanelHandler::confirm() {
    const std::string name = _name->text();
    const auto length = static_cast<std::int64_t>(rt::utf16Length(name));
    const int min = limit("rename_min_length", DEFAULT_MIN_LENGTH);
    const int max = limit("rename_max_length", DEFAULT_MAX_LENGTH);
    if (length < min) {
        showMessage("confirm_nameless", {{"limit", min}});
        return;
    }
    if (length > max) {
        showMessage("confirm_namemore", {{"limit", max}});
        return;
    }
    // The account may come at once, from the cache, or after the dialog has
    // gone; the name and the callback are those of this tap.
    const Callback cbConfirm = _cbConfirm;
    AccessorFactory::singleton().loadAs<Account>(StorageManager::loginName(),
                                                 [name, cbConfirm](const std::shared_ptr<Account>& account) {
                                                     if (!account) return;
                                                     if (account->accountType() == Account::ACCOUNT_TYPE_EXP) {
                                                         showMessage("confirm_exp_forbidden");
                                                     } else if (cbConfirm) {
                                                         cbConfirm(name);
                                                     }
                                                 });
    close();
}

}  // namespace hovrel
