#pragma once

#include "runtime/json/json.h"

#include <string>

namespace hovrel {

// Shows the text of language key `key` (with `params`) in a new one-button
// confirmation dialog.
void showRemoteNotice(const std::string& key, const rt::Json& params = nullptr);

}  // namespace hovrel
