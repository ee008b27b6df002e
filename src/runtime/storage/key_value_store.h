#pragma once

#include "runtime/json/json.h"

#include <optional>
#include <string>

namespace rt {

// One named store of the application's local key-value storage. Reads and
// writes change the content in memory; `flush` writes it to permanent storage.
class KeyValueStore {
public:
    KeyValueStore(std::string name, rt::Json content);
    virtual ~KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    const std::string& name() const { return _name; }

    // The value under `key`, or nothing when the store holds none.
    std::optional<rt::Json> get(const std::string& key) const;
    void set(const std::string& key, rt::Json value);
    void remove(const std::string& key);

    // Writes the whole content to permanent storage now. A failure writes one
    // debug line and returns false; the content stays in memory either way.
    bool flush();

protected:
    // Writes `content` out; returns the reason of a failure, nothing on success.
    virtual std::optional<std::string> persist(const rt::Json& content) = 0;

private:
    std::string _name;
    rt::Json _content;
};

}  // namespace rt
