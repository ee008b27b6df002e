#pragma once

#include <string>

namespace hovrel {

// Checks a name typed by the user against the configured "limit"
// "rename_min_length" and "rename_max_length" (UTF-16 code units): shows
// "confirm_nameless" or "confirm_namemore" with the limit and gives false
// when it lies outside them.
bool checkNameLength(const std::string& name);

}  // namespace hovrel
