#pragma once

#include <span>

namespace rt {

// Fills `bytes` from the system's cryptographically secure random source;
// throws std::runtime_error when the source fails.
void fillSecureRandom(std::span<unsigned char> bytes);

}  // namespace rt
