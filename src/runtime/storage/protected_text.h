#pragma once

#include "runtime/storage/protected_key_store.h"

#include <optional>
#include <string>
#include <string_view>

namespace rt {

// A text sealed with AES-256-GCM under a protected key, written as Base64 of
// nonce (12 bytes), cipher text and tag (16 bytes). Every seal draws a fresh
// nonce. `purpose` is bound into the tag as associated data, so that a text
// sealed for one purpose does not open for another.
std::string sealText(const ProtectedKey& key, std::string_view plain, std::string_view purpose);

// The plain text, or nothing when `sealed` is malformed, was sealed under
// another key or purpose, or was altered.
std::optional<std::string> openSealedText(const ProtectedKey& key, std::string_view sealed, std::string_view purpose);

}  // namespace rt
