#pragma once

#include "runtime/storage/key_value_store.h"
#include "runtime/storage/protected_key_store.h"

#include <map>
#include <memory>
#include <string>

namespace rt {

// The platform's local storage: key-value stores by name and the protected
// key storage. The one in use is `LocalStorage::current()`, installed by the
// backend at start and by tests.
class LocalStorage {
public:
    virtual ~LocalStorage() = default;

    // The store of that name, read at the first call and the same object at
    // every later one. A name is letters, digits, '_', '-' and '.', and does
    // not begin with '.'; any other name throws std::invalid_argument.
    std::shared_ptr<KeyValueStore> open(const std::string& storeName);

    virtual ProtectedKeyStore& protectedKeys() = 0;

    static bool isValidStoreName(const std::string& storeName);

    static LocalStorage& current();
    static bool hasCurrent();
    static void setCurrent(LocalStorage* storage);

protected:
    // Reads the store `storeName` (a valid name) from permanent storage.
    virtual std::shared_ptr<KeyValueStore> load(const std::string& storeName) = 0;
    // Drops the open stores, so that the next `open` reads them again.
    void forgetOpenStores() { _open.clear(); }

private:
    std::map<std::string, std::shared_ptr<KeyValueStore>> _open;
};

}  // namespace rt
