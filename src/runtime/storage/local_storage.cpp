/*
 * Caches opened stores by name and keeps one process-wide pointer to the storage in use.
 */
#include "runtime/storage/local_storage.h"

#include <algorithm>
#include <stdexcept>

namespace rt {
namespace {
LocalStorage* currentStorage = nullptr;

// Spelled-out ranges keep the test independent of the locale.
bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}
}  // namespace

std::shared_ptr<KeyValueStore> LocalStorage::open(const std::string& storeName) {
    // The name is checked before load sees it, as load may build a file path from it.
    if (!isValidStoreName(storeName)) throw std::invalid_argument("invalid store name \"" + storeName + "\"");
    auto found = _open.find(storeName);
    if (found != _open.end()) return found->second;
    auto store = load(storeName);
    // Reached only if load did not throw, so a failed load is tried again at the next call.
    _open.emplace(storeName, store);
    return store;
}

bool LocalStorage::isValidStoreName(const std::string& storeName) {
    // No slash and no leading dot: "../x" and ".x" are refused, "a.b" passes.
    return !storeName.empty() && storeName.front() != '.' && std::all_of(storeName.begin(), storeName.end(), isNameCharacter);
}

LocalStorage& LocalStorage::current() {
    if (currentStorage == nullptr) throw std::logic_error("no local storage installed");
    return *currentStorage;
}

bool LocalStorage::hasCurrent() { return currentStorage != nullptr; }

// The storage is not owned: it must live as long as it is installed, and null uninstalls it.
void LocalStorage::setCurrent(LocalStorage* storage) { currentStorage = storage; }

}  // namespace rt
