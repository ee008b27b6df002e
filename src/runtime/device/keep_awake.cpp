/*
 * Remembers one process-wide wish and passes changes of it on to an installed switch.
 */
#include "runtime/device/keep_awake.h"

#include <utility>

namespace rt {

namespace {

struct KeepAwakeState {
    bool awake = false;
    std::function<void(bool awake)> platformSwitch;
};

KeepAwakeState& state() {
    static KeepAwakeState instance;
    return instance;
}

}  // namespace

void setKeepAwake(bool awake) {
    KeepAwakeState& current = state();
    if (current.awake == awake) return;
    // Stored before the switch runs, so a switch that calls keepAwake() sees the new value.
    current.awake = awake;
    if (current.platformSwitch) current.platformSwitch(awake);
}

bool keepAwake() { return state().awake; }

void setKeepAwakeSwitch(std::function<void(bool awake)> platformSwitch) {
    KeepAwakeState& current = state();
    current.platformSwitch = std::move(platformSwitch);
    // A wish made before installation reaches the new switch here.
    if (current.platformSwitch)
        current.platformSwitch(current.awake);
    else
        current.awake = false;
}

}  // namespace rt
