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
    using Slots = std::vector<std::optional<T>>;

public:
    ListField(AccessorObject& owner, std::string_view key, ListRules rules = {})
        : RecordField(owner, key), _rules(rules) {}

    const std::vector<T>& items() const { return _items; }
    // The number of positions, holes included.
    std::size_t length() const { return _length; }
    // The element at `position`, or nullptr for a hole or a position past the end.
    const T* at(std::size_t position) const {
        if (position >= _length) return nullptr;
        if (!hasHoles()) return &_items[position];
        const auto found = std::lower_bound(_positions.begin(), _positions.end(), position);
        if (found == _positions.end() || *found != position) return nullptr;
        return &_items[static_cast<std::size_t>(found - _positions.begin())];
    }

    void push(T value) {
        Slots held = withHoles();
        if (_rules.deduplicate) eraseFirst(held, value);
        held.emplace_back(std::move(value));
        if (overCap(held)) held.erase(held.begin());
        assign(std::move(held));
    }
    void unshift(T value) {
        Slots held = withHoles();
        if (_rules.deduplicate) eraseFirst(held, value);
        held.emplace(held.begin(), std::move(value));
        if (overCap(held)) held.pop_back();
        assign(std::move(held));
    }
    // The removed last element, or T{} when the list is empty or ends in a hole.
    T pop() {
        if (_length == 0) return T{};
        Slots held = withHoles();
        T value = std::move(held.back()).value_or(T{});
        held.pop_back();
        assign(std::move(held));
        return value;
    }
    // The removed first element, or T{} when the list is empty or begins with a hole.
    T shift() {
        if (_length == 0) return T{};
        Slots held = withHoles();
        T value = std::move(held.front()).value_or(T{});
        held.erase(held.begin());
        assign(std::move(held));
        return value;
    }
    // A position at or past the end removes nothing.
    void removeAt(std::size_t position) {
        if (position >= _length) return;
        Slots held = withHoles();
        held.erase(held.begin() + static_cast<std::ptrdiff_t>(position));
        assign(std::move(held));
    }
    // Tells whether there was anything to clear.
    bool clear() {
        if (_length == 0) return false;
        assign({});
        return true;
    }

private:
    void read(const rt::Json* value, const SharedJson& /*data*/) override {
        _items.clear();
        _positions.clear();
        _length = 0;
        if (value != nullptr && value->is_array()) {
            _items.reserve(value->size());
            for (const auto& element : *value) {
                if (!element.is_null()) addAt(_length, FieldValue<T>::from(element));
                ++_length;
            }
        } else if (value != nullptr && value->is_object()) {
            const auto entries = indexedEntries(*value, key());
            _items.reserve(entries.size());
            for (const auto& entry : entries) {
                if (!entry.element->is_null()) addAt(entry.index, FieldValue<T>::from(*entry.element));
            }
            if (!entries.empty()) _length = entries.back().index + 1;
        }
        closePositions();
    }
    void write(rt::Json& data) const override {
        if (!hasHoles()) {
            data[std::string(key())] = _items;
            return;
        }
        auto out = rt::Json::array();
        for (const auto& slot : withHoles()) out.push_back(slot ? rt::Json(*slot) : rt::Json());
        data[std::string(key())] = std::move(out);
    }

    // Appends the element at `position`, past every position held so far. The
    // positions are recorded only once an element lands past a hole.
    void addAt(std::size_t position, T value) {
        if (_positions.empty() && position != _items.size()) {
            _positions.reserve(_items.capacity());
            for (std::size_t i = 0; i < _items.size(); ++i) _positions.push_back(i);
        }
        if (!_positions.empty() || position != _items.size()) _positions.push_back(position);
        _items.push_back(std::move(value));
    }
    bool hasHoles() const { return _items.size() != _length; }
    // Keeps the positions exactly when the list has holes (at its end too).
    void closePositions() {
        if (!hasHoles()) {
            _positions.clear();
        } else if (_positions.empty()) {
            for (std::size_t i = 0; i < _items.size(); ++i) _positions.push_back(i);
        }
    }
    // The positions, holes included.
    Slots withHoles() const {
        Slots held(_length);
        for (std::size_t i = 0; i < _items.size(); ++i) held[hasHoles() ? _positions[i] : i] = _items[i];
        return held;
    }
    void assign(Slots held) {
        _items.clear();
        _positions.clear();
        _length = 0;
        for (auto& slot : held) {
            if (slot) addAt(_length, std::move(*slot));
            ++_length;
        }
        closePositions();
    }
    static void eraseFirst(Slots& held, const T& value) {
        auto found = std::find(held.begin(), held.end(), value);
        if (found != held.end()) held.erase(found);
    }
    bool overCap(const Slots& held) const { return _rules.cap != 0 && held.size() > _rules.cap; }

    ListRules _rules;
    // The elements in position order, holes left out.
    std::vector<T> _items;
    // The position of each element while the list has holes; empty otherwise.
    std::vector<std::size_t> _positions;
    std::size_t _length = 0;
};

}  // namespace hovrel
