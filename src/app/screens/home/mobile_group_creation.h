#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace hovrel {

// The members of a new mobile group as the device selection hands them over:
// each entry whose "nodeType" is 2 (a curtain node) adds its "deviceId" to
// the curtains, in order; every other entry sets its "deviceId" to its
// "value" in the relays. Entries without a text "deviceId" are left out.
struct MobileGroupMembers {
    static constexpr int NODE_TYPE_CURTAIN = 2;

    nlohmann::ordered_json relays = nlohmann::ordered_json::object();
    std::vector<std::string> curtains;

    static MobileGroupMembers fromSelection(const nlohmann::ordered_json& settings);
};

// The add row's tap: the name step, then the device selection, then
// "mobile_group_configure" with the name and the members; the name step
// closes once the server has accepted the new group.
void startMobileGroupCreation();

}  // namespace hovrel
