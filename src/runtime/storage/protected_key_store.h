#pragma once

#include <array>
#include <optional>

namespace rt {

// A 256-bit symmetric key.
using ProtectedKey = std::array<unsigned char, 32>;

// The platform's protected key storage: it holds one random key for the
// application, apart from the local key-value stores.
class ProtectedKeyStore {
public:
    virtual ~ProtectedKeyStore() = default;

    // The application's key, or nothing when none was made yet or it cannot
    // be read.
    virtual std::optional<ProtectedKey> existingKey() = 0;
    // The application's key, made and kept at the first call that finds none;
    // nothing when a new key cannot be kept.
    virtual std::optional<ProtectedKey> obtainKey() = 0;
};

}  // namespace rt
