#pragma once

#include "runtime/storage/file_protected_key_store.h"
#include "runtime/storage/local_storage.h"

#include <filesystem>

namespace rt {

// The local storage of the desktop, in the application's private data
// folder: the store "name" in the file "name.json", the protected key in
// "protected.key", each of mode 0600.
class FileLocalStorage final : public LocalStorage {
public:
    explicit FileLocalStorage(std::filesystem::path folder);

    ProtectedKeyStore& protectedKeys() override { return _keys; }

    static constexpr const char* KEY_FILE_NAME = "protected.key";
    static constexpr const char* STORE_FILE_SUFFIX = ".json";

protected:
    std::shared_ptr<KeyValueStore> load(const std::string& storeName) override;

private:
    std::filesystem::path _folder;
    FileProtectedKeyStore _keys;
};

}  // namespace rt
