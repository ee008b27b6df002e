#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace hovrel {

// The decisions of the device manager and the offline list, apart from the
// screens.

// The look of a row's name button.
enum DeviceRowLook : int {
    DEVICE_ROW_NORMAL = 0,
    DEVICE_ROW_PICKED = 1,  // picked out by a key pressed on the installation
    DEVICE_ROW_TAPPED = 2,  // tapped for renaming
};

// The looks after a tap on row `tapped`: every other row normal, the tapped
// one tapped, except that with `keepPicked` a picked row stays picked.
std::vector<int> looksAfterTap(std::vector<int> looks, std::size_t tapped, bool keepPicked);

// The looks after a key event: the rows of `matched` picked, the others
// normal unless they are tapped, which they stay.
std::vector<int> looksAfterKey(std::vector<int> looks, const std::vector<bool>& matched);

// Whether a relay's `associateDevice` names another relay.
bool hasAssociation(const std::string& associateDevice);

// The name caption: the name, and the associated relay's name in parentheses
// when there is one.
std::string deviceCaption(const std::string& name, const std::optional<std::string>& associatedName);

// Whether an update of a node of the gateway rebuilds a list: the device
// manager (`offlineList` false) drops the rows of a node that went offline
// and takes in one that came online; the offline list does the reverse.
bool nodeUpdateRebuilds(bool nodeOffline, bool nodeHasRows, bool offlineList);

}  // namespace hovrel
