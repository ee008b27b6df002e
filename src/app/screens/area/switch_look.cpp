/*
 * Translates between a switch's state and its look, with an offline node taking precedence over
 * whatever value the relay holds.
 */
#include "app/screens/area/switch_look.h"

#include "app/objects/device.h"

namespace hovrel {

SwitchLook switchLook(bool nodeOffline, int value) {
    if (nodeOffline) return SWITCH_NODE_OFFLINE;
    return value == Device::DEVICE_VALUE_ON ? SWITCH_ON : SWITCH_OFF;
}

int switchTapValue(int look) { return look == SWITCH_OFF ? Device::DEVICE_VALUE_ON : Device::DEVICE_VALUE_OFF; }

}  // namespace hovrel
