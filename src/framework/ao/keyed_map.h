#pragma once

#include "framework/ao/field_value.h"
#include "framework/ao/record_field.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace hovrel {

// An object from text keys to values of one type V (std::int32_t, std::string
// or bool), in the order received. A received record replaces it whole: it
// takes the incoming object as it stands, or becomes empty when the key is
// absent or not an object. Values are converted to V when they are read, so a
// value of another JSON type reads as the field conversions say. The received
// object is shared with the record's data, not copied; a local change copies
// it first.
template <class V>
class KeyedMap final : public RecordField {
    using Members = rt::Json::object_t;

public:
    struct Entry {
        const std::string& key;
        V value;
    };

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;

        const_iterator() = default;
        explicit const_iterator(typename Members::const_iterator at) : _at(at) {}
        Entry operator*() const { return Entry{_at->first, FieldValue<V>::from(_at->second)}; }
        const_iterator& operator++() {
            ++_at;
            return *this;
        }
        const_iterator operator++(int) {
            auto before = *this;
            ++_at;
            return before;
        }
        bool operator==(const const_iterator& other) const { return _at == other._at; }

    private:
        typename Members::const_iterator _at{};
    };

    KeyedMap(AccessorObject& owner, std::string_view key) : RecordField(owner, key) {}

    std::size_t size() const { return _object->size(); }
    bool empty() const { return _object->empty(); }
    bool contains(std::string_view key) const { return findMember(*_object, key) != nullptr; }
    // The value under `key`, or nothing when the map has no such key.
    std::optional<V> get(std::string_view key) const {
        const auto* found = findMember(*_object, key);
        if (found == nullptr) return std::nullopt;
        return FieldValue<V>::from(*found);
    }
    // The value under `key`, or `fallback` when the map has no such key.
    V value(std::string_view key, V fallback = V{}) const { return get(key).value_or(std::move(fallback)); }
    const_iterator begin() const { return const_iterator(members().begin()); }
    const_iterator end() const { return const_iterator(members().end()); }
    // The object as received.
    const rt::Json& json() const { return *_object; }

    // Stores `value` under `key`; tells whether anything changed.
    bool set(const std::string& key, V value) {
        rt::Json stored(std::move(value));
        const auto* found = findMember(*_object, key);
        if (found != nullptr && *found == stored) return false;
        auto changed = std::make_shared<rt::Json>(*_object);
        (*changed)[key] = std::move(stored);
        _object = std::move(changed);
        return true;
    }
    bool remove(const std::string& key) {
        if (!contains(key)) return false;
        auto changed = std::make_shared<rt::Json>(*_object);
        changed->erase(key);
        _object = std::move(changed);
        return true;
    }
    void clear() { _object = sharedEmptyObject(); }

private:
    void read(const rt::Json* value, const SharedJson& data) override {
        if (value != nullptr && value->is_object()) {
            _object = SharedJson(data, value);
        } else {
            _object = sharedEmptyObject();
        }
    }
    void write(rt::Json& data) const override { data[std::string(key())] = *_object; }

    const Members& members() const { return _object->template get_ref<const Members&>(); }

    // Always an object.
    SharedJson _object = sharedEmptyObject();
};

}  // namespace hovrel
