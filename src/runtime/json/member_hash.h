#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rt {

using SipHashKey = std::array<std::uint8_t, 16>;

// SipHash-2-4 of `data` under `key`: a keyed hash whose collisions cannot be
// found without the key.
std::uint64_t sipHash24(const SipHashKey& key, std::string_view data);

// The hash of a JSON member name: SipHash-2-4 under a random key made once
// per process, so that the names a peer sends cannot be chosen to collide.
std::size_t memberNameHash(std::string_view name);

}  // namespace rt
