/*
 * Turns taps on a relay's two buttons into a lit pair and the value stored for it, and keeps the
 * chosen entries in one JSON array that is searched from its end.
 */
#include "app/screens/compose/device_selection.h"

#include "app/screens/selection_entry.h"

#include <utility>

namespace hovrel {

RelayChoice RelayChoice::of(int value, bool isScene) {
    if (value == 1) return {true, !isScene};
    return {false, true};
}

RelayChoice RelayChoice::tapped(Button button, bool isScene) const {
    // In a mobile group with both lit, a tap on Open leaves Close alone (value 0), and a tap on
    // Close puts both out. In a scene, tapping the lit button leaves none lit.
    if (button == Button::Open) return open ? RelayChoice{false, close} : RelayChoice{true, !isScene};
    return close ? RelayChoice{false, false} : RelayChoice{false, true};
}

std::optional<int> RelayChoice::value() const {
    // Open is tested first because value 1 in a mobile group has Close lit as well.
    if (open) return 1;
    if (close) return 0;
    return std::nullopt;
}

DeviceSelection::DeviceSelection(const rt::Json& entries) {
    if (entries.is_array()) _entries = entries;
}

std::optional<std::size_t> DeviceSelection::lastIndexOf(const std::string& deviceId) const {
    for (std::size_t i = _entries.size(); i-- > 0;)
        if (SelectionEntry::deviceId(_entries[i]) == deviceId) return i;
    return std::nullopt;
}

rt::Json* DeviceSelection::lastEntry(const std::string& deviceId) {
    const auto index = lastIndexOf(deviceId);
    // Points into the array, so it must be used before the next append or removal.
    return index ? &_entries[*index] : nullptr;
}

void DeviceSelection::removeLast(const std::string& deviceId) {
    if (const auto index = lastIndexOf(deviceId)) _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(*index));
}

std::size_t DeviceSelection::append(rt::Json entry) {
    _entries.push_back(std::move(entry));
    return _entries.size();
}

}  // namespace hovrel
