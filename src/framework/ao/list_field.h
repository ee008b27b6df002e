#pragma once

#include "framework/ao/field_value.h"
#include "framework/ao/indexed_entries.h"
#include "framework/ao/record_field.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace hovrel {

// How adding to a list field treats what it holds.
struct ListRules {
    // Adding removes an equal element first.
    bool deduplicate = true;
    // When non-zero, adding beyond this length drops an element from the other end.
    std::size_t cap = 0;

    static constexpr ListRules deduplicating(std::size_t cap = 0) { return {true, cap}; }
    static constexpr ListRules keepingDuplicates() { return {false, 0}; }
};

// An ordered list of ids (std::string) or integers (std::int32_t).
//
// A received record replaces the content in place: the list is emptied, then
// filled from an array, or from an object keyed by index texts in index order.
// Nothing received is de-duplicated or capped; the rules bind only the adding
// mutators.
template <class T>
class ListField final : public RecordField {
public:
    ListField(AccessorObject& owner, std::string_view key, ListRules rules = {})
        : RecordField(owner, key), _rules(rules) {}

    const std::vector<T>& items() const { return _items; }

    void push(T value) {
        if (_rules.deduplicate) eraseFirst(value);
        _items.push_back(std::move(value));
        if (overCap()) _items.erase(_items.begin());
    }
    void unshift(T value) {
        if (_rules.deduplicate) eraseFirst(value);
        _items.insert(_items.begin(), std::move(value));
        if (overCap()) _items.pop_back();
    }
    // The removed last element, or T{} when the list is empty.
    T pop() {
        if (_items.empty()) return T{};
        T value = std::move(_items.back());
        _items.pop_back();
        return value;
    }
    // The removed first element, or T{} when the list is empty.
    T shift() {
        if (_items.empty()) return T{};
        T value = std::move(_items.front());
        _items.erase(_items.begin());
        return value;
    }
    // An index at or past the end removes nothing.
    void removeAt(std::size_t index) {
        if (index < _items.size()) _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Tells whether there was anything to clear.
    bool clear() {
        if (_items.empty()) return false;
        _items.clear();
        return true;
    }

private:
    void read(const rt::Json* value) override {
        _items.clear();
        if (value == nullptr) return;
        if (value->is_array()) {
            _items.reserve(value->size());
            for (const auto& element : *value) _items.push_back(FieldValue<T>::from(element));
        } else if (value->is_object()) {
            for (const auto& entry : indexedEntries(*value, key())) _items.push_back(FieldValue<T>::from(*entry.element));
        }
    }
    void write(rt::Json& data) const override { data[std::string(key())] = _items; }

    void eraseFirst(const T& value) {
        auto found = std::find(_items.begin(), _items.end(), value);
        if (found != _items.end()) _items.erase(found);
    }
    bool overCap() const { return _rules.cap != 0 && _items.size() > _rules.cap; }

    ListRules _rules;
    std::vector<T> _items;
};

}  // namespace hovrel
