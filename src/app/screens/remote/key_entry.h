#pragma once

#include "runtime/json/json_fwd.h"

#include <string>

namespace hovrel {

// Reading a key entry of a remote layout: a missing field, or one of another
// JSON type, reads as "" / false / `fallback`.
std::string entryText(const rt::Json& entry, const char* field);
bool entryFlag(const rt::Json& entry, const char* field);
int entryInt(const rt::Json& entry, const char* field, int fallback);

}  // namespace hovrel
