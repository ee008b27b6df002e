/*
 * Runs a dialog that waits for one learning result. Starting it stores the controller, slot and
 * callback and then opens the panel; loading installs a server event listener that filters reports
 * against those stored values. A matching success is passed on once, while closing is left to the
 * caller. Activation and deactivation frame a timer that concerns IR detection.
 */
#include "app/screens/remote/ir_learn_panel_handler.h"

#include "app/components/button_help_handler.h"
#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/panel_singleton.h"
#include "app/screens/remote/ir_events.h"
#include "app/dialogs/screen_message.h"
#include "app/screens/remote/remote_panel_texts.h"
#include "framework/timer/game_timer.h"
#include "runtime/text/text_field.h"

#include <cmath>

namespace hovrel {
namespace {

constexpr const char* IR_LEARN_HELP_KEY = "help_ir_learn";

}  // namespace

const std::shared_ptr<IrLearnPanelHandler>& IrLearnPanelHandler::singleton() {
    return panelSingleton<IrLearnPanelHandler>();
}

IrLearnPanelHandler::IrLearnPanelHandler() {
    attachClosingBackKey(*this);
    std::make_shared<ButtonHelpHandler>(IR_LEARN_HELP_KEY)->attach(*this);
    attachReturnButton(*this);
}

IrLearnPanelHandler::~IrLearnPanelHandler() {
    if (_onServerEvent) Publisher::uninstall(Api::EVENT_TYPE_SERVER_EVENT, _onServerEvent);
}

// Needs a shared pointer to own the handler already, so it cannot be called from the constructor;
// the listener is therefore made in onLoaded.
std::weak_ptr<IrLearnPanelHandler> IrLearnPanelHandler::weakSelf() {
    return std::static_pointer_cast<IrLearnPanelHandler>(shared_from_this());
}

PanelHandler& IrLearnPanelHandler::start(const PanelParam& param) {
    _ir = param.text("ir").value_or("");
    const auto irIdx = param.number("irIdx");
    // A fraction is cut off, so 2.9 becomes slot 2; an absent, infinite or NaN number becomes 0.
    _irIdx = irIdx && std::isfinite(*irIdx) ? static_cast<int>(*irIdx) : 0;
    _onCompleted = param.callback<Callback>("onCompleted");
    // The singleton is reused, so the mark of the previous run must be cleared or the new success
    // would be ignored.
    _completed = false;
    return PopupPanelHandler::start(param);
}

void IrLearnPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    setPanelText(*this, "tfTitle", "panel_title_ir_learn");
    setPanelText(*this, "tfInfo", "info_ir_learn");
    // The listener stays for the run; it acts only while the dialog is open.
    std::weak_ptr<IrLearnPanelHandler> weak = weakSelf();
    _onServerEvent = makeMessageCallback([weak](const GameMessage& message) {
        if (auto self = weak.lock()) self->onServerEvent(message);
    });
    Publisher::install(Api::EVENT_TYPE_SERVER_EVENT, _onServerEvent);
}

void IrLearnPanelHandler::onActive() {
    PopupPanelHandler::onActive();
    std::weak_ptr<IrLearnPanelHandler> weak = weakSelf();
    // 300000 ms are five minutes. The callback checks that the dialog is still open before it
    // switches detection off.
    _timer = std::make_unique<GameTimer>(RESEND_DISABLE_MS, [weak](double) {
        if (auto self = weak.lock(); self && self->isActived()) Api::enableApi(false);
        return false;
    });
    _timer->start();
}

void IrLearnPanelHandler::onDeactive() {
    PopupPanelHandler::onDeactive();
    // The timer is dropped before detection is turned on, so it cannot switch it off again
    // afterwards.
    _timer.reset();
    Api::enableApi(true);
}

void IrLearnPanelHandler::onServerEvent(const GameMessage& message) {
    if (!isActived() || _completed) return;
    const auto* event = message.ctxAs<rt::Json>();
    if (!event) return;
    const auto outcome = irLearnOutcome(*event);
    // Reports for another controller or another slot belong to some other learning and are
    // ignored.
    if (!outcome || outcome->irId != _ir || outcome->irIdx != _irIdx) return;
    // `_completed` stays false here, so a later success is still accepted.
    if (!outcome->succeeded) {
        showScreenMessage("confirm_ir_learn_failed");
        return;
    }
    // Marked before the call, so a repeated report cannot call twice. The callback is copied
    // because it may start this dialog again and replace the member while it runs.
    _completed = true;
    if (auto onCompleted = _onCompleted) onCompleted();
}

}  // namespace hovrel
