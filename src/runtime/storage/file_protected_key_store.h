#pragma once

#include "runtime/storage/protected_key_store.h"

#include <filesystem>

namespace rt {

// The protected key storage of the desktop: the key in a file of its own,
// mode 0600, read once. A key file that cannot be read or holds no key writes
// one debug line and counts as no key; `obtainKey` then replaces it.
class FileProtectedKeyStore final : public ProtectedKeyStore {
public:
    explicit FileProtectedKeyStore(std::filesystem::path keyFile);

    std::optional<ProtectedKey> existingKey() override;
    std::optional<ProtectedKey> obtainKey() override;

private:
    std::filesystem::path _keyFile;
    bool _read = false;
    std::optional<ProtectedKey> _key;
};

}  // namespace rt
