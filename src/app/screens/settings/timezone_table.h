#pragma once

#include <string>
#include <vector>

namespace hovrel {

// One named zone of the configuration's "timezone" table. The name is the
// table's key character for character (trailing blanks included).
struct TimezoneEntry {
    std::string name;
    int offset;  // whole hours from GMT
};

// The zones of the built-in configuration in the table's order; entries
// whose offset is not a whole number are left out.
std::vector<TimezoneEntry> configuredTimezones();

// The selector's row text: the name, " (GMT", the offset (a minus sign only
// when negative) and ":00)".
std::string timezoneRowText(const TimezoneEntry& zone);

}  // namespace hovrel
