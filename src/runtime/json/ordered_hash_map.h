#pragma once

#include <algorithm>
#include <bit>
#include <compare>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/json/json_fwd.h"
#include "runtime/json/member_hash.h"

namespace rt {

// A map that keeps its entries in the order they were first inserted (a JSON
// object's wire order) and finds a key in constant time on average, through a
// hash index of entry positions (open addressing, linear probing, keyed
// hashing: memberNameHash, so that a peer cannot choose names that collide).
// Maps of up to SMALL_SIZE entries have no index and are searched in order:
// for so few names (a record has a few dozen members at most) that is as
// fast as hashing the name, and a document's many small objects then make
// no index and hash no name.
//
// The interface is the one the JSON library expects of its object type: keys
// are texts (anything a std::string_view can be made of looks up); inserting
// a key that is present keeps the entry and its place. Inserting is constant
// on average, erasing is linear (the later entries move up). Any insertion or
// erasure invalidates iterators and references, as in a vector. Two maps
// compare equal when they hold the same entries in the same order.
template <class Key, class T, class IgnoredLess, class Allocator>
class OrderedHashMap {
public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<const Key, T>;
    using allocator_type = Allocator;
    using Container = std::vector<value_type, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using difference_type = typename Container::difference_type;
    using reference = value_type&;
    using const_reference = const value_type&;
    using key_compare = std::equal_to<>;

    static constexpr size_type SMALL_SIZE = 32;

    OrderedHashMap() = default;
    explicit OrderedHashMap(const Allocator& allocator) : _entries(allocator) {}
    template <class InputIt>
    OrderedHashMap(InputIt first, InputIt last, const Allocator& allocator = Allocator()) : _entries(allocator) {
        insert(first, last);
    }
    OrderedHashMap(std::initializer_list<value_type> values, const Allocator& allocator = Allocator())
        : _entries(allocator) {
        insert(values.begin(), values.end());
    }

    iterator begin() noexcept { return _entries.begin(); }
    iterator end() noexcept { return _entries.end(); }
    const_iterator begin() const noexcept { return _entries.begin(); }
    const_iterator end() const noexcept { return _entries.end(); }
    const_iterator cbegin() const noexcept { return _entries.cbegin(); }
    const_iterator cend() const noexcept { return _entries.cend(); }

    bool empty() const noexcept { return _entries.empty(); }
    size_type size() const noexcept { return _entries.size(); }
    size_type max_size() const noexcept { return _entries.max_size(); }
    size_type capacity() const noexcept { return _entries.capacity(); }
    void reserve(size_type count) {
        if (count > _entries.capacity()) relocateEntries(count);
    }

    void clear() noexcept {
        _entries.clear();
        _slots.clear();
    }

    template <class KeyType>
    std::pair<iterator, bool> emplace(KeyType&& key, T&& value) {
        if (const size_type position = positionOf(key); position != NOT_FOUND) {
            return {begin() + static_cast<difference_type>(position), false};
        }
        return {emplaceAbsent(std::forward<KeyType>(key), std::move(value)), true};
    }

    // Appends a member whose name the caller knows is not in the map yet,
    // without looking for it.
    template <class KeyType>
    iterator emplaceAbsent(KeyType&& key, T&& value) {
        makeRoomForOneMore();
        _entries.emplace_back(std::forward<KeyType>(key), std::move(value));
        indexLastEntryOrDropIt();
        return std::prev(end());
    }

    std::pair<iterator, bool> insert(value_type&& value) { return emplace(value.first, std::move(value.second)); }

    std::pair<iterator, bool> insert(const value_type& value) {
        if (const size_type position = positionOf(value.first); position != NOT_FOUND) {
            return {begin() + static_cast<difference_type>(position), false};
        }
        makeRoomForOneMore();
        _entries.push_back(value);
        indexLastEntryOrDropIt();
        return {std::prev(end()), true};
    }

    template <class InputIt,
              class = std::enable_if_t<std::is_convertible_v<typename std::iterator_traits<InputIt>::iterator_category,
                                                             std::input_iterator_tag>>>
    void insert(InputIt first, InputIt last) {
        for (; first != last; ++first) {
            insert(*first);
        }
    }

    template <class KeyType>
    T& operator[](KeyType&& key) {
        return emplace(std::forward<KeyType>(key), T{}).first->second;
    }

    template <class KeyType>
    const T& operator[](KeyType&& key) const {
        return at(std::forward<KeyType>(key));
    }

    template <class KeyType>
    T& at(const KeyType& key) {
        const size_type position = positionOf(key);
        if (position == NOT_FOUND) {
            throw std::out_of_range("key not found");
        }
        return _entries[position].second;
    }

    template <class KeyType>
    const T& at(const KeyType& key) const {
        return const_cast<OrderedHashMap&>(*this).at(key);
    }

    template <class KeyType>
    iterator find(const KeyType& key) {
        const size_type position = positionOf(key);
        return position == NOT_FOUND ? end() : begin() + static_cast<difference_type>(position);
    }

    template <class KeyType>
    const_iterator find(const KeyType& key) const {
        const size_type position = positionOf(key);
        return position == NOT_FOUND ? end() : begin() + static_cast<difference_type>(position);
    }

    template <class KeyType>
    size_type count(const KeyType& key) const {
        return positionOf(key) == NOT_FOUND ? 0 : 1;
    }

    template <class KeyType, class = std::enable_if_t<!std::is_convertible_v<KeyType, const_iterator>>>
    size_type erase(const KeyType& key) {
        const size_type position = positionOf(key);
        if (position == NOT_FOUND) {
            return 0;
        }
        const auto at = begin() + static_cast<difference_type>(position);
        erase(at, std::next(at));
        return 1;
    }

    iterator erase(iterator position) { return erase(position, std::next(position)); }

    iterator erase(iterator first, iterator last) {
        const auto offset = std::distance(begin(), first);
        const auto removed = std::distance(first, last);
        if (removed == 0) {
            return first;
        }
        // The keys are const, so the later entries are rebuilt in the freed
        // places rather than assigned.
        for (auto it = first; std::next(it, removed) != end(); ++it) {
            std::destroy_at(std::addressof(*it));
            std::construct_at(std::addressof(*it), std::move(*std::next(it, removed)));
        }
        _entries.resize(size() - static_cast<size_type>(removed));
        rebuildIndex();
        return begin() + offset;
    }

    friend bool operator==(const OrderedHashMap& left, const OrderedHashMap& right) {
        return left._entries == right._entries;
    }

    friend auto operator<=>(const OrderedHashMap& left, const OrderedHashMap& right) {
        return left._entries <=> right._entries;
    }

private:
    static constexpr size_type NOT_FOUND = static_cast<size_type>(-1);

    // An index slot: the entry's position plus one (zero: a free slot) and
    // the low bits of its name's hash, so that growing never hashes again
    // and most probes compare no text.
    struct Slot {
        std::uint32_t entry = 0;
        std::uint32_t hash = 0;
    };

    static std::uint32_t hashOf(std::string_view key) { return static_cast<std::uint32_t>(memberNameHash(key)); }

    template <class KeyType>
    size_type positionOf(const KeyType& key) const {
        const std::string_view wanted(key);
        if (_slots.empty()) {
            for (size_type position = 0; position < _entries.size(); ++position) {
                if (std::string_view(_entries[position].first) == wanted) return position;
            }
            return NOT_FOUND;
        }
        const std::uint32_t hash = hashOf(wanted);
        const size_type mask = _slots.size() - 1;
        for (size_type slot = hash & mask;; slot = (slot + 1) & mask) {
            const Slot& held = _slots[slot];
            if (held.entry == 0) return NOT_FOUND;
            if (held.hash == hash && std::string_view(_entries[held.entry - 1].first) == wanted) return held.entry - 1;
        }
    }

    static void place(std::vector<Slot>& slots, Slot slot) {
        const size_type mask = slots.size() - 1;
        size_type at = slot.hash & mask;
        while (slots[at].entry != 0) at = (at + 1) & mask;
        slots[at] = slot;
    }

    // The vector's own growth would copy every value whole: an entry's key
    // is const, so moving an entry may throw, and the vector then copies to
    // keep its guarantee. The entries are moved here instead, copying only
    // the keys (short ones without allocating); a key that cannot be copied
    // puts the values moved so far back, and the map is as it was.
    void makeRoomForOneMore() {
        if (_entries.size() == _entries.capacity()) relocateEntries(std::max<size_type>(1, 2 * _entries.capacity()));
    }

    void relocateEntries(size_type capacity) {
        static_assert(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>);
        Container relocated(_entries.get_allocator());
        relocated.reserve(capacity);
        try {
            for (auto& entry : _entries) relocated.emplace_back(entry.first, std::move(entry.second));
        } catch (...) {
            for (size_type i = 0; i < relocated.size(); ++i) _entries[i].second = std::move(relocated[i].second);
            throw;
        }
        _entries.swap(relocated);
    }

    // An insertion that cannot be indexed (no memory to grow the index)
    // leaves the map as it was.
    void indexLastEntryOrDropIt() {
        try {
            indexLastEntry();
        } catch (...) {
            _entries.pop_back();
            throw;
        }
    }

    // Keeps the index at most half full, so probe runs stay short.
    void indexLastEntry() {
        if (size() <= SMALL_SIZE) return;
        if (size() > UINT32_MAX - 1) throw std::length_error("too many members in one object");
        if (size() * 2 > _slots.size()) {
            growIndex();
            return;
        }
        place(_slots, {static_cast<std::uint32_t>(size()), hashOf(_entries.back().first)});
    }

    // Makes the larger index aside and takes it only once it is whole.
    void growIndex() {
        std::vector<Slot> grown(std::bit_ceil(size() * 2 + 1));
        std::uint32_t indexed = 0;
        for (const Slot& slot : _slots) {
            if (slot.entry != 0) {
                place(grown, slot);
                ++indexed;
            }
        }
        for (size_type position = indexed; position < size(); ++position) {
            place(grown, {static_cast<std::uint32_t>(position + 1), hashOf(_entries[position].first)});
        }
        _slots.swap(grown);
    }

    void rebuildIndex() {
        _slots.clear();
        if (size() > SMALL_SIZE) growIndex();
    }

    Container _entries;
    std::vector<Slot> _slots;
};

}  // namespace rt
