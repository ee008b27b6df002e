#pragma once

namespace hovrel {

// The three looks of a switch item, shown as the states of its button.
enum SwitchLook : int {
    SWITCH_OFF = 0,
    SWITCH_ON = 1,
    SWITCH_NODE_OFFLINE = 2,
};

// The look of a switch: offline while its node is, else on when the relay's
// value is 1, else off (any other value).
SwitchLook switchLook(bool nodeOffline, int value);

// The value that a tap on a switch in `look` sends: off from on and from
// offline, on from off.
int switchTapValue(int look);

}  // namespace hovrel
