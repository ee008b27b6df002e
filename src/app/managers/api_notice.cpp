/*
 * Starts a confirmation panel with the given text and optional callbacks.
 */
#include "app/managers/api_notice.h"

#include "app/dialogs/confirm_panel_handler.h"

#include <memory>

namespace hovrel {

void showApiNotice(const std::string& info, std::function<void()> cbConfirm, std::function<void()> cbClose) {
    PanelParam param{{"info", info}, {"style", ConfirmPanelHandler::STYLE_YES}};
    // An empty callback leaves its parameter unset, instead of passing a wrapper around nothing.
    if (cbConfirm) param.set("cbConfirm", ConfirmPanelHandler::Callback(std::move(cbConfirm)));
    if (cbClose) param.set("cbClose", ConfirmPanelHandler::Callback(std::move(cbClose)));
    std::make_shared<ConfirmPanelHandler>()->start(param);
}

}  // namespace hovrel
