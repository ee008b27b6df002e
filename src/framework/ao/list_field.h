#pragma once

#include "framework/ao/field_value.h"
#include "framework/ao/indexed_entries.h"
#include "framework/ao/record_field.h"

#include <algorithm>
#include <cstddef>
#include <optional>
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

// An ordered list of ids (std::string) or integers (std::int32_t) whose
// elements keep their positions. A list received as an object keyed by index
// texts may have holes: positions below its length that hold nothing.
// `items()` gives the elements in position order without the holes; `length()`
// and `at()` read by position, for lists that pair up with others position by
// position.
//
// A received record replaces the content in place: the list is emptied, then
// filled from an array (each element at its position; a null element is a
// hole), or from an object keyed by index texts (each element at the index its
// key names). Nothing received is de-duplicated or capped; the rules bind only
// the adding mutators. The mutators work on positions: a hole taken by pop or
// shift gives T{}, and removing a position moves those after it down by one.
// A list with holes is written as an array with null in each hole.
template <class T>
class ListField final : public RecordField {
public:
    ListField(AccessorObject& owner, std::string_view key, ListRules rules = {})
        : RecordField(owner, key), _rules(rules) {}

    const std::vector<T>& items() const { return _items; }
    // The number of positions, holes included.
    std::size_t length() const { return _slots.size(); }
    // The element at `position`, or nullptr for a hole or a position past the end.
    const T* at(std::size_t position) const {
        if (position >= _slots.size() || !_slots[position]) return nullptr;
        return &*_slots[position];
    }

    void push(T value) {
        if (_rules.deduplicate) eraseFirst(value);
        _slots.emplace_back(std::move(value));
        if (overCap()) _slots.erase(_slots.begin());
        pack();
    }
    void unshift(T value) {
        if (_rules.deduplicate) eraseFirst(value);
        _slots.emplace(_slots.begin(), std::move(value));
        if (overCap()) _slots.pop_back();
        pack();
    }
    // The removed last element, or T{} when the list is empty or ends in a hole.
    T pop() {
        if (_slots.empty()) return T{};
        T value = std::move(_slots.back()).value_or(T{});
        _slots.pop_back();
        pack();
        return value;
    }
    // The removed first element, or T{} when the list is empty or begins with a hole.
    T shift() {
        if (_slots.empty()) return T{};
        T value = std::move(_slots.front()).value_or(T{});
        _slots.erase(_slots.begin());
        pack();
        return value;
    }
    // A position at or past the end removes nothing.
    void removeAt(std::size_t position) {
        if (position >= _slots.size()) return;
        _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(position));
        pack();
    }
    // Tells whether there was anything to clear.
    bool clear() {
        if (_slots.empty()) return false;
        _slots.clear();
        pack();
        return true;
    }

private:
    void read(const rt::Json* value) override {
        _slots.clear();
        if (value != nullptr && value->is_array()) {
            _slots.reserve(value->size());
            for (const auto& element : *value) _slots.push_back(slotOf(element));
        } else if (value != nullptr && value->is_object()) {
            const auto entries = indexedEntries(*value, key());
            if (!entries.empty()) _slots.resize(entries.back().index + 1);
            for (const auto& entry : entries) _slots[entry.index] = slotOf(*entry.element);
        }
        pack();
    }
    void write(rt::Json& data) const override {
        if (_items.size() == _slots.size()) {
            data[std::string(key())] = _items;
            return;
        }
        auto out = rt::Json::array();
        for (const auto& slot : _slots) out.push_back(slot ? rt::Json(*slot) : rt::Json());
        data[std::string(key())] = std::move(out);
    }

    static std::optional<T> slotOf(const rt::Json& element) {
        if (element.is_null()) return std::nullopt;
        return FieldValue<T>::from(element);
    }
    void eraseFirst(const T& value) {
        auto found = std::find(_slots.begin(), _slots.end(), value);
        if (found != _slots.end()) _slots.erase(found);
    }
    bool overCap() const { return _rules.cap != 0 && _slots.size() > _rules.cap; }
    // Refills the elements in place from the positions.
    void pack() {
        _items.clear();
        for (const auto& slot : _slots) {
            if (slot) _items.push_back(*slot);
        }
    }

    ListRules _rules;
    std::vector<std::optional<T>> _slots;
    std::vector<T> _items;
};

}  // namespace hovrel
