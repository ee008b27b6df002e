/*
 * Asks for a new name and passes an accepted one to the caller. start only stores the texts and
 * the callback; onActive writes the texts into the fields and onDeactive empties them, so a reused
 * dialog does not carry an old name over. confirm checks the length, hands the name on through the
 * demo account check and closes.
 */
#include "app/dialogs/rename_panel_handler.h"

#include "app/dialogs/dialog_answer_buttons.h"
#include "app/dialogs/screen_message.h"
#include "app/screens/demo_account_guard.h"
#include "app/screens/panel_singleton.h"
#include "framework/ui/components/text_handler.h"
#include "runtime/text/text_field.h"

#include <utility>

namespace hovrel {

const std::shared_ptr<RenamePanelHandler>& RenamePanelHandler::singleton() {
    return panelSingleton<RenamePanelHandler>();
}

RenamePanelHandler::RenamePanelHandler() {
    attachDialogAnswerButtons(*this, [this] { confirm(); });
    _name = std::make_shared<TextHandler>("tfName");
    _name->selection().attach(*this);
}

RenamePanelHandler::~RenamePanelHandler() = default;

// Texts that are not given become empty, whereas a callback that is not given leaves the earlier
// one in force. Everything is stored before the base start, so that activation finds the new
// texts.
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
    // A refused name leaves the dialog open with its text, under the message that acceptNameLength
    // shows, so the user can correct it.
    if (!acceptNameLength(name)) return;
    // The account may come at once, from the cache, or after the dialog has
    // gone; the name and the callback are those of this tap.
    unlessDemoAccount([name, cbConfirm = _cbConfirm] {
        if (cbConfirm) cbConfirm(name);
    });
    // Closes without waiting for the account check, so the demo account also sees the dialog
    // close, though its callback does not run.
    close();
}

}  // namespace hovrel
