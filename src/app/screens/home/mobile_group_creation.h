#pragma once

#include "runtime/json/json.h"

#include <string>
#include <vector>

namespace hovrel {

// The members of a new mobile group as the device selection hands them over:
// each entry whose "nodeType" is 2 (a curtain node) adds its "deviceId" to
// the curtains, in order; every other entry sets its "deviceId" to its
// "value" in the relays. Entries without a text "deviceId" are left out.
struct MobileGroupMembers {
    static constexpr int NODE_TYPE_CURTAIN = 2;

    rt::Json relays = rt::Json::object();
    std::vector<std::string> curtains;

    static MobileGroupMembers fromSelection(const rt::Json& settings);
};

// The add row's tap: the name step, then the device selection, then
// "mobile_group_configure" with the name and the members; the name step
// closes once the server has accepted the new group.
void startMobileGroupCreation();

}  // namespace hovrel
