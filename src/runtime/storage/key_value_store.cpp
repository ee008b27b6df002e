/*
 * Keeps a store's content in memory as a JSON object; flush passes all of it to persist, which a
 * derived class supplies.
 */
#include "runtime/storage/key_value_store.h"

#include "runtime/debug_output.h"

namespace rt {

// Content of another kind becomes an empty object, because access by key throws on other JSON
// types.
KeyValueStore::KeyValueStore(std::string name, rt::Json content)
    : _name(std::move(name)), _content(content.is_object() ? std::move(content) : rt::Json::object()) {}

std::optional<rt::Json> KeyValueStore::get(const std::string& key) const {
    auto found = _content.find(key);
    if (found == _content.end()) return std::nullopt;
    // The caller gets a copy, so changes to it need `set`. A stored null comes back as a JSON
    // null, not as nothing.
    return *found;
}

void KeyValueStore::set(const std::string& key, rt::Json value) { _content[key] = std::move(value); }

void KeyValueStore::remove(const std::string& key) { _content.erase(key); }

bool KeyValueStore::flush() {
    auto failure = persist(_content);
    if (!failure) return true;
    writeDebugLine("storage error: cannot save the store \"" + _name + "\": " + *failure);
    return false;
}

}  // namespace rt
