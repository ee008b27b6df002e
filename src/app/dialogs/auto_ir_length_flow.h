#pragma once

namespace hovrel {

// The calibration of the switches' IR detection distance: a warning with OK
// and Cancel; OK opens a countdown of the given seconds (its own dialog and
// timer for every run) and sends "start_ir_auto_length". No account type
// check and no offline check are made.
class AutoIrLengthFlow {
public:
    // The length of the count from the system settings menu and from the
    // unattended monitoring screen.
    static constexpr int MENU_SECONDS = 600;
    static constexpr int MONITOR_SECONDS = 20;

    static void run(int seconds);
};

}  // namespace hovrel
