/*
 * Chains two dialogs and a request: OK in the first opens the countdown, then sends the start
 * request. The count runs on its own timer and takes nothing from the request's outcome.
 */
#include "app/dialogs/auto_ir_length_flow.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "app/dialogs/ir_length_countdown_panel_handler.h"
#include "app/managers/api.h"
#include "app/managers/language_manager.h"

#include <memory>

namespace hovrel {

void AutoIrLengthFlow::run(int seconds) {
    // Copies `seconds`, as run() may have returned before OK is tapped.
    const ConfirmPanelHandler::Callback countDown = [seconds] {
        std::make_shared<IrLengthCountdownPanelHandler>()->count(seconds);
        Api::startIrAutoLength();
    };
    std::make_shared<ConfirmPanelHandler>()->start(
        {{"info", LanguageManager::singleton().translate("confirm_auto_ir_length")},
         {"style", ConfirmPanelHandler::STYLE_YESNO},
         {"cbConfirm", countDown}});
}

}  // namespace hovrel
