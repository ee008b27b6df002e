/*
 * Keeps the protected key and the flushed store contents in memory. A store starts from a copy of
 * the permanent content under its name and writes its whole content back there when it persists,
 * so a later load of that name sees it. The scoped installer puts its own storage in place and
 * restores the earlier one at its end.
 */
#include "support/memory_local_storage.h"

#include "runtime/storage/secure_random.h"

namespace rt::testing {

std::optional<ProtectedKey> MemoryProtectedKeyStore::obtainKey() {
    // A key is made once and then stays the same until dropKey. Being unavailable stops only the
    // making of a new key: one that exists is still returned.
    if (!_key && !_unavailable) {
        ProtectedKey key;
        fillSecureRandom(key);
        _key = key;
    }
    return _key;
}

class MemoryLocalStorage::Store final : public KeyValueStore {
public:
    Store(MemoryLocalStorage& owner, const std::string& name)
        : KeyValueStore(name, owner.permanent(name)), _owner(owner) {}

protected:
    std::optional<std::string> persist(const rt::Json& content) override {
        // A returned text means failure and leaves the permanent content as it was; nullopt means
        // success.
        if (_owner._flushFails) return "the test made flushing fail";
        _owner._permanent[name()] = content;
        return std::nullopt;
    }

private:
    MemoryLocalStorage& _owner;
};

rt::Json MemoryLocalStorage::permanent(const std::string& storeName) const {
    auto found = _permanent.find(storeName);
    return found == _permanent.end() ? rt::Json::object() : found->second;
}

void MemoryLocalStorage::setPermanent(const std::string& storeName, rt::Json content) {
    _permanent[storeName] = std::move(content);
}

std::shared_ptr<KeyValueStore> MemoryLocalStorage::load(const std::string& storeName) {
    return std::make_shared<Store>(*this, storeName);
}

// Null in _previous records that no storage was current, and the destructor hands it back as it
// is.
ScopedMemoryStorage::ScopedMemoryStorage()
    : _previous(LocalStorage::hasCurrent() ? &LocalStorage::current() : nullptr) {
    LocalStorage::setCurrent(&_storage);
}

ScopedMemoryStorage::~ScopedMemoryStorage() { LocalStorage::setCurrent(_previous); }

}  // namespace rt::testing
