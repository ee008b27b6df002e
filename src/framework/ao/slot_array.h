#pragma once

#include "framework/ao/field_value.h"
#include "framework/ao/indexed_entries.h"
#include "framework/ao/record_field.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hovrel {

// An index-addressed array of ids (std::string) or integers (std::int32_t)
// that may have holes. Its length is one more than its highest filled index;
// iterating it visits the filled slots in index order and skips the holes.
//
// A received record refills it in place: from an array, each element at its
// position (null elements are holes); from an object keyed by index texts,
// each element at the index that its key names (up to MAX_FIELD_INDEX).
template <class T>
class SlotArray final : public RecordField {
    using Slots = std::vector<std::optional<T>>;

public:
    // Visits the filled slots.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(typename Slots::const_iterator at, typename Slots::const_iterator end) : _at(at), _end(end) {
            skipHoles();
        }
        reference operator*() const { return **_at; }
        pointer operator->() const { return &**_at; }
        const_iterator& operator++() {
            ++_at;
            skipHoles();
            return *this;
        }
        const_iterator operator++(int) {
            auto before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return _at == other._at; }

    private:
        void skipHoles() {
            while (_at != _end && !_at->has_value()) ++_at;
        }
        typename Slots::const_iterator _at{};
        typename Slots::const_iterator _end{};
    };

    SlotArray(AccessorObject& owner, std::string_view key) : RecordField(owner, key) {}

    // The length, holes included.
    std::size_t size() const { return _slots.size(); }
    bool empty() const { return _slots.empty(); }
    // The element in slot `index`, or nullptr for a hole or an index past the end.
    const T* at(std::size_t index) const {
        if (index >= _slots.size() || !_slots[index]) return nullptr;
        return &*_slots[index];
    }
    const_iterator begin() const { return const_iterator(_slots.begin(), _slots.end()); }
    const_iterator end() const { return const_iterator(_slots.end(), _slots.end()); }
    // Whether a filled slot holds `value`.
    bool contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

    // Stores `value` in slot `index`; refuses (and tells so) an index above MAX_FIELD_INDEX.
    bool set(std::size_t index, T value) {
        if (index > MAX_FIELD_INDEX) return false;
        if (index >= _slots.size()) _slots.resize(index + 1);
        _slots[index] = std::move(value);
        return true;
    }
    // Makes slot `index` a hole; the length stays.
    void remove(std::size_t index) {
        if (index < _slots.size()) _slots[index].reset();
    }
    void clear() { _slots.clear(); }

private:
    void read(const rt::Json* value, const SharedJson& /*data*/) override {
        _slots.clear();
        if (value == nullptr) return;
        if (value->is_array()) {
            _slots.reserve(value->size());
            for (const auto& element : *value) _slots.push_back(slotOf(element));
        } else if (value->is_object()) {
            const auto entries = indexedEntries(*value, key());
            if (entries.empty()) return;
            _slots.resize(entries.back().index + 1);
            for (const auto& entry : entries) _slots[entry.index] = slotOf(*entry.element);
        }
        while (!_slots.empty() && !_slots.back()) _slots.pop_back();
    }
    void write(rt::Json& data) const override {
        auto out = rt::Json::object();
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i]) out[std::to_string(i)] = *_slots[i];
        }
        data[std::string(key())] = std::move(out);
    }

    static std::optional<T> slotOf(const rt::Json& element) {
        if (element.is_null()) return std::nullopt;
        return FieldValue<T>::from(element);
    }

    Slots _slots;
};

}  // namespace hovrel
