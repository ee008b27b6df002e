#pragma once

#include "runtime/json/json.h"

#include <functional>
#include <string>

namespace hovrel {

// Shows the text of the language key `key` (with `params`) in a new
// one-button confirmation dialog; `cbConfirm` runs when OK is tapped.
void showScreenMessage(const std::string& key, const rt::Json& params = nullptr,
                       std::function<void()> cbConfirm = nullptr);

// Whether `name`, counted in UTF-16 code units, lies within the configured
// "limit" "rename_min_length" and "rename_max_length"; when it does not, shows
// "confirm_nameless" or "confirm_namemore" with that "limit".
bool acceptNameLength(const std::string& name);

}  // namespace hovrel
