#pragma once

#include "runtime/json/json_fwd.h"

namespace hovrel {

// Whether the "data" of a login answer holds what the login screen reads, as
// the types it reads them as: an object whose "gatewayMacAddr" is a
// non-empty text and whose "serverTime" and "online", unless absent or null,
// are a whole number of seconds within about 3000 years of 1970 and true or
// false.
bool isUsableLoginAnswer(const rt::Json& data);

}  // namespace hovrel
