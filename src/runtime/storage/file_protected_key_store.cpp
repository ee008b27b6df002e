/*
 * Keeps one key as raw bytes in a file and remembers the outcome of the first read. obtainKey goes
 * through existingKey and makes a random key only when there is none.
 */
#include "runtime/storage/file_protected_key_store.h"

#include "runtime/debug_output.h"
#include "runtime/storage/private_file.h"
#include "runtime/storage/secure_random.h"

#include <algorithm>

namespace rt {

FileProtectedKeyStore::FileProtectedKeyStore(std::filesystem::path keyFile) : _keyFile(std::move(keyFile)) {}

std::optional<ProtectedKey> FileProtectedKeyStore::existingKey() {
    if (_read) return _key;
    // Set before the read, so that a failure is remembered too: later calls neither read the file
    // nor write the debug line again.
    _read = true;
    auto read = readPrivateFile(_keyFile);
    if (read.status == PrivateFileRead::Status::Failed) {
        writeDebugLine("storage error: " + read.error + "; no protected key");
    } else if (read.status == PrivateFileRead::Status::Read) {
        // The length must match exactly; even a trailing newline makes the file hold no key.
        if (read.content.size() == ProtectedKey{}.size()) {
            ProtectedKey key;
            std::copy(read.content.begin(), read.content.end(), key.begin());
            _key = key;
        } else {
            writeDebugLine("storage error: " + _keyFile.string() + " holds no key; no protected key");
        }
    }
    return _key;
}

std::optional<ProtectedKey> FileProtectedKeyStore::obtainKey() {
    if (auto key = existingKey()) return key;
    ProtectedKey key;
    fillSecureRandom(key);
    const std::string bytes(key.begin(), key.end());
    // The key is handed out only once it is on disk, since text sealed with an unsaved key could
    // not be opened after a restart. After a failure `_key` stays empty and the next call tries
    // again with new bytes.
    if (auto failure = writePrivateFileAtomically(_keyFile, bytes)) {
        writeDebugLine("storage error: cannot keep a protected key: " + *failure);
        return std::nullopt;
    }
    _key = key;
    return _key;
}

}  // namespace rt
