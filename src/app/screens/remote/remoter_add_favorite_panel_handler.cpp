/*
 * Collects a favourite's name and channel and lets the caller's callback decide whether the dialog
 * closes. The input fields are attached in the constructor, while the texts and buttons wait for
 * onLoaded(), as they need the children of the panel's clip. start() stores the callback,
 * onActive() empties the fields, and confirm() reads them back.
 */
#include "app/screens/remote/remoter_add_favorite_panel_handler.h"

#include "app/managers/language_manager.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/panel_singleton.h"
#include "app/screens/remote/digit_field.h"
#include "app/dialogs/screen_message.h"
#include "app/screens/remote/remote_panel_texts.h"
#include "framework/ui/components/text_handler.h"
#include "framework/ui/helper/button_helper.h"
#include "runtime/display/movie_clip.h"

namespace hovrel {

const std::shared_ptr<RemoterAddFavoritePanelHandler>& RemoterAddFavoritePanelHandler::singleton() {
    return panelSingleton<RemoterAddFavoritePanelHandler>();
}

RemoterAddFavoritePanelHandler::RemoterAddFavoritePanelHandler() {
    attachClosingBackKey(*this);
    _name = std::make_shared<TextHandler>("tfName");
    _name->input().attach(*this);
    _channel = std::make_shared<TextHandler>("tfChannel");
    _channel->input().restrictNumber(CHANNEL_DIGITS).attach(*this);
}

RemoterAddFavoritePanelHandler::~RemoterAddFavoritePanelHandler() = default;

PanelHandler& RemoterAddFavoritePanelHandler::start(const PanelParam& param) {
    // Stored before the base class starts the panel, and replaced at each start, so a callback of
    // an earlier caller is not kept.
    _cbComplete = param.callback<Callback>("cbComplete");
    return PopupPanelHandler::start(param);
}

void RemoterAddFavoritePanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    const LanguageManager& language = LanguageManager::singleton();
    setPanelText(*this, "tfInfoName", "info_remoter_favorite_name");
    setPanelText(*this, "tfInfoChannel", "info_remoter_favorite_channel");
    // Both buttons take taps only.
    ButtonHelper::make(std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface("btnReturn")),
                       language.translate("button_caption_return"), [this](const auto&) { close(); });
    ButtonHelper::make(std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface("btnConfirm")),
                       language.translate("button_caption_confirm"), [this](const auto&) { confirm(); });
}

void RemoterAddFavoritePanelHandler::onActive() {
    PopupPanelHandler::onActive();
    _name->setText("");
    _channel->setText("");
}

void RemoterAddFavoritePanelHandler::confirm() {
    const std::string name = _name->text();
    // A refused name ends here: the dialog stays open and the callback does not run.
    if (!acceptNameLength(name)) return;
    // Called through a copy, since the callback may start this dialog again and so replace
    // `_cbComplete` while it is still running.
    const Callback cbComplete = _cbComplete;
    // Without a callback the dialog just closes. With one, false keeps it open with the typed
    // values in place for another try.
    if (!cbComplete || cbComplete(name, digitFieldValue(_channel->text()))) close();
}

}  // namespace hovrel
