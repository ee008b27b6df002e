#pragma once

#include "runtime/json/json.h"

#include <cstddef>
#include <optional>
#include <string>

namespace hovrel {

// The lit pair (btnOpen, btnClose) of a relay row of the device selection.
// In a mobile group both lit stand for value 1 and Close alone for value 0;
// in a scene at most one is lit, Open for 1 and Close for 0.
struct RelayChoice {
    enum class Button { Open, Close };

    bool open = false;
    bool close = false;

    // How an entry of `value` shows.
    static RelayChoice of(int value, bool isScene);
    // The pair after a tap on `button`.
    RelayChoice tapped(Button button, bool isScene) const;
    // The value an entry takes for this pair; nothing when the relay is not chosen.
    std::optional<int> value() const;

    bool operator==(const RelayChoice&) const = default;
};

// The selection list of the device selection: entries in the order they were
// added. Look-ups by "deviceId" find the last entry of that id, so that of
// two entries for one device the later one is shown and edited and the
// earlier one goes back as it came.
class DeviceSelection {
public:
    // Where a row that is not chosen sorts among its kind.
    static constexpr int NOT_CHOSEN = 99999999;

    DeviceSelection() = default;
    // Takes a copy of `entries` (anything but a list counts as none).
    explicit DeviceSelection(const rt::Json& entries);

    const rt::Json& entries() const { return _entries; }
    std::size_t size() const { return _entries.size(); }
    // The position of the last entry of `deviceId`.
    std::optional<std::size_t> lastIndexOf(const std::string& deviceId) const;
    // The last entry of `deviceId`, to be completed in place; nullptr when none.
    rt::Json* lastEntry(const std::string& deviceId);
    // Removes the last entry of `deviceId`, if any.
    void removeLast(const std::string& deviceId);
    // Appends `entry`; gives the new number of entries.
    std::size_t append(rt::Json entry);
    void clear() { _entries = rt::Json::array(); }

private:
    rt::Json _entries = rt::Json::array();
};

}  // namespace hovrel
