/*
 * Shows a message with one or two buttons and reports the answer through callbacks. start() stores
 * the texts, style and callbacks before the base opens the dialog, and onActive() puts them on the
 * display. OK, Cancel and the back key all go through close(), but OK alone goes on to the confirm
 * callback; the close callback runs from onDeactive().
 */
#include "app/dialogs/confirm_panel_handler.h"

#include "app/managers/language_manager.h"
#include "framework/ui/components/back_key_handler.h"
#include "framework/ui/components/button_handler.h"
#include "runtime/text/text_field.h"

#include <utility>

namespace hovrel {
namespace {
// Does nothing when the node is null or is not a text field.
void setText(const std::shared_ptr<rt::DisplayObject>& node, const std::string& text) {
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(node)) field->setText(text);
}
}  // namespace

ConfirmPanelHandler::ConfirmPanelHandler() {
    const LanguageManager& language = LanguageManager::singleton();
    // The components hold this handler's callbacks and live no longer than it.
    std::make_shared<BackKeyHandler>()
        ->setKeyHandler([this] {
            close();
            return false;
        })
        .attach(*this);
    // btnYES is shown together with btnNO, while btnYES2 stands alone, so both OK buttons need the
    // same caption and handler.
    _btnYes = std::make_shared<ButtonHandler>("btnYES");
    _btnYes->setCaption(language.translate(CAPTION_YES)).setClickHandler([this](int) { confirm(); }).attach(*this);
    _btnYes2 = std::make_shared<ButtonHandler>("btnYES2");
    _btnYes2->setCaption(language.translate(CAPTION_YES)).setClickHandler([this](int) { confirm(); }).attach(*this);
    _btnNo = std::make_shared<ButtonHandler>("btnNO");
    _btnNo->setCaption(language.translate(CAPTION_NO)).setClickHandler([this](int) { close(); }).attach(*this);
}

ConfirmPanelHandler::~ConfirmPanelHandler() = default;

PanelHandler& ConfirmPanelHandler::start(const PanelParam& param) {
    _info = param.text("info").value_or("");
    _caption = param.text("caption").value_or("");
    const double style = param.number("style").value_or(0);
    // The range is checked before the cast, since converting a double that does not fit in
    // unsigned is undefined. A style of 2.9 becomes 2; 0.5, a negative number or NaN gives
    // STYLE_YES.
    _style = style >= 1 && style <= 0xFFFFFFFF ? static_cast<unsigned>(style) : STYLE_YES;
    // Assigned even when the key is absent, so a confirm callback left from an earlier showing
    // cannot run for this one.
    _cbConfirm = param.callback<Callback>("cbConfirm");
    // The close callback of an earlier showing stays unless another is given.
    if (auto cbClose = param.callback<Callback>("cbClose")) _cbClose = std::move(cbClose);
    return PopupPanelHandler::start(param);
}

void ConfirmPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    // No button shows until onActive() has picked the set for the style.
    showButtons(false, false);
}

void ConfirmPanelHandler::onActive() {
    PopupPanelHandler::onActive();
    setText(getInstanceSurface("tfCaption"), _caption);
    setText(getInstanceSurface("tfInfo"), _info);
    // Tested first, so style 3, which has both bits, shows OK with Cancel.
    if ((_style & STYLE_YESNO) != 0) {
        showButtons(false, true);
    } else if ((_style & STYLE_YES) != 0) {
        showButtons(true, false);
    }
}

void ConfirmPanelHandler::onDeactive() {
    PopupPanelHandler::onDeactive();
    showButtons(false, false);
    // A copy: the callback may start this dialog again with another one.
    const Callback cbClose = _cbClose;
    if (cbClose) cbClose();
}

void ConfirmPanelHandler::setInfo(const std::string& text) {
    // Stored as well as drawn, so that a later onActive() writes this text and not the one given
    // to start().
    _info = text;
    setText(getInstanceSurface("tfInfo"), _info);
}

void ConfirmPanelHandler::confirm() {
    // Closing comes first, so the callback may start a further dialog while this one is already on
    // its way out.
    close();
    // At most once per showing: a further OK during the fade-out finds none.
    const Callback cbConfirm = std::exchange(_cbConfirm, nullptr);
    if (cbConfirm) cbConfirm();
}

void ConfirmPanelHandler::showButtons(bool one, bool two) {
    _btnYes2->setVisible(one);
    _btnYes->setVisible(two);
    _btnNo->setVisible(two);
}

}  // namespace hovrel
