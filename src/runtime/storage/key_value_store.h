#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace rt {

// One named store of the application's local key-value storage. Reads and
// writes change the content in memory; `flush` writes it to permanent storage.
class KeyValueStore {
public:
    KeyValueStore(std::string name, nlohmann::ordered_json content);
    virtual ~KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    const std::string& name() const { return _name; }

    // The value under `key`, or nothing when the store holds none.
    std::optional<nlohmann::ordered_json> get(const std::string& key) const;
    void set(const std::string& key, nlohmann::ordered_json value);
    void remove(const std::string& key);

    // Writes the whole content to permanent storage now. A failure writes one
    // debug line and returns false; the content stays in memory either way.
    bool flush();

protected:
    // Writes `content` out; returns the reason of a failure, nothing on success.
    virtual std::optional<std::string> persist(const nlohmann::ordered_json& content) = 0;

private:
    std::string _name;
    nlohmann::ordered_json _content;
};

}  // namespace rt
