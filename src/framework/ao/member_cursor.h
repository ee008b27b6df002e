#pragma once

#include "runtime/json/json.h"

#include <cstddef>
#include <string_view>

namespace hovrel {

// Finds the members of one JSON object by name, as findMember does, for a
// reader that asks for many of its keys in turn. Each search starts just after
// the member found last and wraps around, comparing lengths before texts and
// hashing nothing: a reader that asks in the order the object holds its
// members pays one comparison per key, and any other order at most one walk
// over the members per key. Anything but an object has no members.
class MemberCursor {
public:
    explicit MemberCursor(const rt::Json& object)
        : _members(object.is_object() ? &object.get_ref<const rt::Json::object_t&>() : nullptr) {}

    // The member `key`, or nullptr when there is none.
    const rt::Json* find(std::string_view key) {
        if (_members == nullptr) return nullptr;
        const std::size_t count = _members->size();
        const auto first = _members->begin();
        for (std::size_t step = 0; step < count; ++step) {
            std::size_t at = _next + step;
            if (at >= count) at -= count;
            const auto& member = first[static_cast<std::ptrdiff_t>(at)];
            if (member.first.size() == key.size() && std::string_view(member.first) == key) {
                _next = at + 1;
                return &member.second;
            }
        }
        return nullptr;
    }

private:
    const rt::Json::object_t* _members;
    std::size_t _next = 0;
};

}  // namespace hovrel
