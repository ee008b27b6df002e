#pragma once

#include <string>
#include <string_view>

namespace rt {

// The SHA-1 digest of `bytes` as 40 lower-case hexadecimal digits, most
// significant byte first. For identifiers, not for secrets.
std::string sha1Hex(std::string_view bytes);

}  // namespace rt
