/*
 * Turns a stored group or scene into the JSON array from which the device selection starts. Relays
 * carry no "nodeType"; the other kinds are marked with one.
 */
#include "app/screens/menus/menu_selections.h"

#include "app/objects/mobile_group.h"
#include "app/objects/mobile_scene.h"
#include "app/screens/selection_entry.h"

#include <algorithm>
#include <string>
#include <vector>

namespace hovrel {

rt::Json groupSelection(const MobileGroup& group) {
    std::vector<rt::Json> entries;
    for (const auto member : group.slaves()) entries.push_back({{"deviceId", member.key}, {"value", member.value}});
    // Curtains come as bare ids without a value, so each gets the fixed value 1.
    for (const auto& curtain : group.curtains())
        entries.push_back({{"nodeType", SelectionEntry::NODE_TYPE_CURTAIN}, {"deviceId", curtain}, {"value", 1}});
    // Ids compare as text, so "10" comes before "9". The sort is stable: on equal ids a relay
    // stays before a curtain.
    std::stable_sort(entries.begin(), entries.end(), [](const rt::Json& a, const rt::Json& b) {
        return SelectionEntry::text(a, "deviceId") < SelectionEntry::text(b, "deviceId");
    });
    rt::Json selection = rt::Json::array();
    for (auto& entry : entries) selection.push_back(std::move(entry));
    return selection;
}

rt::Json sceneSelection(const MobileScene& scene) {
    rt::Json selection = rt::Json::array();
    for (const auto& [relayId, value] : scene.slavePairs()) selection.push_back({{"deviceId", relayId}, {"value", value}});
    // Remote control "r1" with key "3" gives the deviceId "r1_3"; both parts are also kept
    // separately, so nobody has to split it.
    for (const auto& [remoterId, key] : scene.remoterKeyPairs())
        selection.push_back({{"nodeType", SelectionEntry::NODE_TYPE_REMOTER},
                             {"deviceId", remoterId + "_" + key},
                             {"remoterId", remoterId},
                             {"key", key}});
    return selection;
}

}  // namespace hovrel
