/*
 * Turns the device selection's list into the members of a group or a scene, in one pass that sorts
 * the entries by node type. A selection that is not an array gives empty members.
 */
#include "app/screens/selection_members.h"

#include "app/screens/selection_entry.h"

namespace hovrel {

MobileGroupMembers MobileGroupMembers::fromSelection(const rt::Json& settings) {
    MobileGroupMembers members;
    if (!settings.is_array()) return members;
    for (const auto& entry : settings) {
        const auto deviceId = SelectionEntry::deviceId(entry);
        if (!deviceId) continue;
        const auto nodeType = SelectionEntry::nodeType(entry);
        // A missing node type equals neither constant, so such an entry ends up among the relays.
        if (nodeType == SelectionEntry::NODE_TYPE_REMOTER) continue;
        if (nodeType == SelectionEntry::NODE_TYPE_CURTAIN) {
            members.curtains.push_back(*deviceId);
            continue;
        }
        // A repeated deviceId overwrites the earlier value: "a" with 1 and then "a" with 0 leaves
        // 0.
        members.relays[*deviceId] = SelectionEntry::value(entry);
    }
    return members;
}

MobileSceneMembers MobileSceneMembers::fromSelection(const rt::Json& settings) {
    MobileSceneMembers members;
    if (!settings.is_array()) return members;
    for (const auto& entry : settings) {
        const auto deviceId = SelectionEntry::deviceId(entry);
        if (!deviceId) continue;
        if (SelectionEntry::nodeType(entry) == SelectionEntry::NODE_TYPE_REMOTER) {
            members.remoters.push_back(
                {{"remoterId", SelectionEntry::text(entry, "remoterId")}, {"key", SelectionEntry::text(entry, "key")}});
        } else {
            // Curtains land here too, and repeated ids each stay as an entry of their own.
            members.relays.push_back({{"deviceId", *deviceId}, {"value", SelectionEntry::value(entry)}});
        }
    }
    return members;
}

}  // namespace hovrel
