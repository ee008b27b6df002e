#pragma once

#include "app/dialogs/confirm_panel_handler.h"

#include <memory>

namespace hovrel {

class GameTimer;

// The countdown dialog of the IR detect-length calibration: a one-button
// confirmation dialog that shows the seconds left, once a second, then the
// success text. The count stops as soon as the dialog closes, by OK or by the
// back key, so that nothing writes into a closed dialog.
class IrLengthCountdownPanelHandler : public ConfirmPanelHandler {
public:
    static constexpr double TICK_MS = 1000;

    IrLengthCountdownPanelHandler();
    ~IrLengthCountdownPanelHandler() override;

    // Opens the dialog on `seconds` and starts the count.
    void count(int seconds);
    void close() override;

    int remaining() const { return _remaining; }
    bool isCounting() const;

private:
    bool tick();
    void showSeconds(int seconds);

    int _remaining = 0;
    std::unique_ptr<GameTimer> _timer;
};

}  // namespace hovrel
