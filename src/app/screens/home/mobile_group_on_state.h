#pragma once

namespace hovrel {

class MobileGroup;

// How many member switches of a mobile group are on, counted from the cached
// Relay records of the keys of its `slaves` (a member that is not cached
// counts as not on; curtains and scenes are not members), and the group's
// on-state: ALL_ON when every member is on (with at least one member),
// SOME_ON when some are, NONE_ON otherwise.
struct MobileGroupOnState {
    static constexpr int NONE_ON = 0;
    static constexpr int SOME_ON = 1;
    static constexpr int ALL_ON = 2;

    int total = 0;
    int on = 0;

    static MobileGroupOnState count(const MobileGroup& group);
    int state() const;
};

}  // namespace hovrel
