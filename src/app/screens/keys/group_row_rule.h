#pragma once

#include <optional>

namespace hovrel {

// How the ON and OFF buttons of a row of the key group setting show and change
// the value of its relay in the key's settings map.
//
// Area-key rule: value 1 lights both (switched on and off with the group), any
// other value lights OFF alone (switched off only), no entry lights none.
// Scene rule: 1 lights ON alone, any other value OFF alone, no entry none; ON
// and OFF exclude each other.
enum class GroupRule { Area, Scene };

struct GroupRowLook {
    bool on = false;
    bool off = false;
    bool operator==(const GroupRowLook&) const = default;
};

GroupRowLook groupRowLook(GroupRule rule, std::optional<int> entry);

// The entry of the row after a tap on ON (`onButton`) or OFF, given the look
// before the tap; none removes the entry.
std::optional<int> tapGroupRow(GroupRule rule, bool onButton, GroupRowLook before);

}  // namespace hovrel
