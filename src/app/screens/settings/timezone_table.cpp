/*
 * Turns the configuration's "timezone" object into entries and formats an entry for display.
 */
#include "app/screens/settings/timezone_table.h"

#include "app/managers/configure_manager.h"

namespace hovrel {

std::vector<TimezoneEntry> configuredTimezones() {
    std::vector<TimezoneEntry> zones;
    const auto* table = ConfigureManager::singleton().getObject("timezone");
    // A missing table gives an empty list, not an error.
    if (table == nullptr) return zones;
    zones.reserve(table->size());
    // An offset such as 5.5 is not an integer, so that zone is dropped.
    for (const auto& [name, offset] : table->items())
        if (offset.is_number_integer()) zones.push_back({name, offset.get<int>()});
    return zones;
}

// Offset 8 gives "(GMT8:00)" and offset -3 gives "(GMT-3:00)".
std::string timezoneRowText(const TimezoneEntry& zone) {
    return zone.name + " (GMT" + std::to_string(zone.offset) + ":00)";
}

}  // namespace hovrel
