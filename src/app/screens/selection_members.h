#pragma once

#include "runtime/json/json.h"

#include <string>
#include <vector>

namespace hovrel {

// What the callers of the device selection make of the list it hands back.
// Entries without a text "deviceId" are left out of both forms.

// A mobile group's members: each entry whose "nodeType" is a curtain adds its
// "deviceId" to the curtains, in order; keys of remote controls are dropped;
// every other entry sets its "deviceId" to its "value" in the relays.
struct MobileGroupMembers {
    rt::Json relays = rt::Json::object();
    std::vector<std::string> curtains;

    static MobileGroupMembers fromSelection(const rt::Json& settings);
};

// A mobile scene's members, both lists in the selection's order: keys of
// remote controls become {"remoterId", "key"}, all other entries
// {"deviceId", "value"}.
struct MobileSceneMembers {
    rt::Json relays = rt::Json::array();
    rt::Json remoters = rt::Json::array();

    static MobileSceneMembers fromSelection(const rt::Json& settings);
};

}  // namespace hovrel
