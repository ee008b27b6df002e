#pragma once

#include <functional>

namespace hovrel {

class PanelHandler;

// Gives a dialog its two answers: `btnConfirm`, captioned "confirm_button_yes",
// runs `onConfirm`; `btnCancel`, captioned "confirm_button_no", and the back
// key close the dialog. Attach in the dialog's constructor.
void attachDialogAnswerButtons(PanelHandler& dialog, std::function<void()> onConfirm);

}  // namespace hovrel
