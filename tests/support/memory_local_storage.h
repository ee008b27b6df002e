#pragma once

#include "runtime/storage/local_storage.h"

#include <map>
#include <string>

namespace rt::testing {

// The protected key storage in memory; a test can drop or replace the key.
class MemoryProtectedKeyStore final : public ProtectedKeyStore {
public:
    std::optional<ProtectedKey> existingKey() override { return _key; }
    std::optional<ProtectedKey> obtainKey() override;

    void dropKey() { _key.reset(); }
    // Makes keeping a new key fail, as on a platform whose key storage is unavailable.
    void setUnavailable(bool unavailable) { _unavailable = unavailable; }

private:
    std::optional<ProtectedKey> _key;
    bool _unavailable = false;
};

// Local storage in memory. "Permanent" content is what the stores flushed;
// `restart` forgets the open stores, so that the next `open` reads the
// permanent content again, as a new run of the application would.
class MemoryLocalStorage final : public LocalStorage {
public:
    ProtectedKeyStore& protectedKeys() override { return _keys; }
    MemoryProtectedKeyStore& keys() { return _keys; }

    // The flushed content of a store: an empty object when it was never flushed.
    rt::Json permanent(const std::string& storeName) const;
    void setPermanent(const std::string& storeName, rt::Json content);
    bool hasPermanent(const std::string& storeName) const { return _permanent.contains(storeName); }
    void setFlushFails(bool fails) { _flushFails = fails; }
    void restart() { forgetOpenStores(); }

protected:
    std::shared_ptr<KeyValueStore> load(const std::string& storeName) override;

private:
    class Store;

    std::map<std::string, rt::Json> _permanent;
    MemoryProtectedKeyStore _keys;
    bool _flushFails = false;
};

// Installs a fresh MemoryLocalStorage as the current local storage for its lifetime.
class ScopedMemoryStorage {
public:
    ScopedMemoryStorage();
    ~ScopedMemoryStorage();
    ScopedMemoryStorage(const ScopedMemoryStorage&) = delete;
    ScopedMemoryStorage& operator=(const ScopedMemoryStorage&) = delete;

    MemoryLocalStorage& storage() { return _storage; }
    MemoryLocalStorage* operator->() { return &_storage; }

private:
    MemoryLocalStorage _storage;
    LocalStorage* _previous;
};

}  // namespace rt::testing
