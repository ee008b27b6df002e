/*
 * Computes row looks, captions and rebuild decisions from plain values alone.
 */
#include "app/screens/devices/device_row_rules.h"

namespace hovrel {

// With looks 1, 0, 2 and a tap on row 0, keepPicked gives 1, 0, 0; without it the result is 2, 0,
// 0.
std::vector<int> looksAfterTap(std::vector<int> looks, std::size_t tapped, bool keepPicked) {
    for (std::size_t i = 0; i < looks.size(); ++i) {
        if (i != tapped)
            looks[i] = DEVICE_ROW_NORMAL;
        else if (!(keepPicked && looks[i] == DEVICE_ROW_PICKED))
            looks[i] = DEVICE_ROW_TAPPED;
    }
    return looks;
}

std::vector<int> looksAfterKey(std::vector<int> looks, const std::vector<bool>& matched) {
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // The size test treats rows beyond the end of matched as unmatched.
        if (i < matched.size() && matched[i])
            looks[i] = DEVICE_ROW_PICKED;
        else if (looks[i] != DEVICE_ROW_TAPPED)
            looks[i] = DEVICE_ROW_NORMAL;
    }
    return looks;
}

bool hasAssociation(const std::string& associateDevice) {
    return !associateDevice.empty() && associateDevice != "unknown";
}

std::string deviceCaption(const std::string& name, const std::optional<std::string>& associatedName) {
    return associatedName ? name + "(" + *associatedName + ")" : name;
}

bool nodeUpdateRebuilds(bool nodeOffline, bool nodeHasRows, bool offlineList) {
    // In the device manager, an online node without rows gives true against false, hence a
    // rebuild.
    const bool belongsHere = offlineList ? nodeOffline : !nodeOffline;
    return belongsHere != nodeHasRows;
}

}  // namespace hovrel
