#pragma once

#include <cstdint>

namespace hovrel {

// The screen that a press of a key opens, by the kind of its switch and of the
// pressed device.
enum class KeyScreen { None, GroupSetting, Associate, VirtualAssociate };

// Relay and IR switches: a group key (area or scene) opens the key group
// setting and a relay the relay association; any key of a virtual switch
// opens the virtual-switch association; every other press opens nothing.
KeyScreen keyScreenFor(std::int32_t nodeDefinition, std::uint32_t deviceType);

}  // namespace hovrel
