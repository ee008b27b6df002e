/*
 * Attaches a back key and two buttons to a dialog as its components. The cancel button closes the
 * dialog itself, whereas the confirm button just runs the given function, so closing after a yes
 * is left to that function.
 */
#include "app/dialogs/dialog_answer_buttons.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "app/managers/language_manager.h"
#include "app/screens/closing_back_key.h"
#include "framework/ui/components/button_handler.h"

#include <memory>
#include <utility>

namespace hovrel {

void attachDialogAnswerButtons(PanelHandler& dialog, std::function<void()> onConfirm) {
    const LanguageManager& language = LanguageManager::singleton();
    attachClosingBackKey(dialog);
    // The components live with the dialog, which they close.
    std::make_shared<ButtonHandler>("btnCancel")
        ->setCaption(language.translate(ConfirmPanelHandler::CAPTION_NO))
        .setClickHandler([&dialog](int) { dialog.close(); })
        .attach(dialog);
    std::make_shared<ButtonHandler>("btnConfirm")
        ->setCaption(language.translate(ConfirmPanelHandler::CAPTION_YES))
        .setClickHandler([onConfirm = std::move(onConfirm)](int) {
            // An empty function is accepted; calling one unchecked would throw
            // std::bad_function_call.
            if (onConfirm) onConfirm();
        })
        .attach(dialog);
}

}  // namespace hovrel
