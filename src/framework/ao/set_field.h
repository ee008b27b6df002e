#pragma once

#include "framework/ao/field_value.h"
#include "framework/ao/record_field.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace hovrel {

// A collection of integers in insertion order, to which insert adds only
// absent values. A received record refills it in place from an array, keeping
// the elements as they come (duplicates included).
class SetField final : public RecordField {
public:
    SetField(AccessorObject& owner, std::string_view key) : RecordField(owner, key) {}

    const std::vector<std::int32_t>& items() const { return _items; }
    bool contains(std::int32_t value) const { return std::find(_items.begin(), _items.end(), value) != _items.end(); }

    // Each tells whether it changed the set.
    bool insert(std::int32_t value) {
        if (contains(value)) return false;
        _items.push_back(value);
        return true;
    }
    bool remove(std::int32_t value) {
        auto found = std::find(_items.begin(), _items.end(), value);
        if (found == _items.end()) return false;
        _items.erase(found);
        return true;
    }

private:
    void read(const rt::Json* value, const SharedJson& /*data*/) override {
        _items.clear();
        if (value == nullptr || !value->is_array()) return;
        _items.reserve(value->size());
        for (const auto& element : *value) _items.push_back(toInt32(element));
    }
    void write(rt::Json& data) const override { data[std::string(key())] = _items; }

    std::vector<std::int32_t> _items;
};

}  // namespace hovrel
