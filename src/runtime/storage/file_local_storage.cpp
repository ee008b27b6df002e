/*
 * Maps names to files in one folder: the store "settings" is read from "settings.json".
 */
#include "runtime/storage/file_local_storage.h"

#include "runtime/storage/file_key_value_store.h"

namespace rt {

// `_folder` is declared before `_keys` and so is ready when the key's path is built from it.
FileLocalStorage::FileLocalStorage(std::filesystem::path folder)
    : _folder(std::move(folder)), _keys(_folder / KEY_FILE_NAME) {}

std::shared_ptr<KeyValueStore> FileLocalStorage::load(const std::string& storeName) {
    return std::make_shared<FileKeyValueStore>(storeName, _folder / (storeName + STORE_FILE_SUFFIX));
}

}  // namespace rt
