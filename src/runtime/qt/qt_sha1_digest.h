#pragma once

#include <string>
#include <string_view>

namespace rt::qt {

// rt::sha1Hex on Qt Core's digest, for the program, which thus needs no
// cryptographic library for its device id.
std::string qtSha1Hex(std::string_view bytes);

}  // namespace rt::qt
