/*
 * Counts seconds down in the message of a confirm dialog. count() opens the dialog and starts a
 * timer, whose ticks rewrite the message through setInfo() until none remain. close() stops the
 * timer before the base closes the dialog.
 */
#include "app/dialogs/ir_length_countdown_panel_handler.h"

#include "app/managers/language_manager.h"
#include "framework/timer/game_timer.h"

namespace hovrel {

namespace {

constexpr const char* COUNT_DOWN = "confirm_auto_ir_length_count_down";
constexpr const char* SUCCEEDED = "confirm_auto_ir_length_count_down_successed";

}  // namespace

IrLengthCountdownPanelHandler::IrLengthCountdownPanelHandler() = default;

IrLengthCountdownPanelHandler::~IrLengthCountdownPanelHandler() = default;

void IrLengthCountdownPanelHandler::count(int seconds) {
    _remaining = seconds;
    start({{"info", LanguageManager::singleton().translate(COUNT_DOWN, {{"sec", seconds}})},
           {"style", ConfirmPanelHandler::STYLE_YES}});
    // shared_from_this() needs the dialog to be held by a shared_ptr already. The timer belongs to
    // the dialog, so a strong pointer in its callback would form a cycle and keep both alive.
    const std::weak_ptr<IrLengthCountdownPanelHandler> weak =
        std::static_pointer_cast<IrLengthCountdownPanelHandler>(shared_from_this());
    _timer = std::make_unique<GameTimer>(TICK_MS, [weak](double) {
        auto self = weak.lock();
        return self && self->tick();
    });
    _timer->start();
}

// Returns whether seconds remain. With count(3), the ticks show 3, then 2; the third writes 1 and
// at once replaces it with the success text, as _remaining reaches 0.
bool IrLengthCountdownPanelHandler::tick() {
    showSeconds(_remaining);
    --_remaining;
    if (_remaining <= 0) setInfo(LanguageManager::singleton().translate(SUCCEEDED));
    return _remaining > 0;
}

void IrLengthCountdownPanelHandler::showSeconds(int seconds) {
    setInfo(LanguageManager::singleton().translate(COUNT_DOWN, {{"sec", seconds}}));
}

bool IrLengthCountdownPanelHandler::isCounting() const { return _timer && _timer->isRunning(); }

void IrLengthCountdownPanelHandler::close() {
    // There is no timer if the dialog is closed before count() has made one.
    if (_timer) _timer->stop();
    ConfirmPanelHandler::close();
}

}  // namespace hovrel
