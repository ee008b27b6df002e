#pragma once

#include "runtime/json/json.h"

#include <functional>
#include <string>

namespace hovrel {

// The steps of a new mobile scene from the entries of the device selection:
// an entry whose "nodeType" is a remote control (3) gives {"remoterId",
// "key"}, every other entry {"deviceId", "value"}, in the entries' order.
// Entries that are not objects, or lack those fields' texts, are left out.
struct SceneSteps {
    static constexpr int NODE_TYPE_REMOTER = 3;

    rt::Json relays = rt::Json::array();
    rt::Json remoters = rt::Json::array();

    static SceneSteps fromSelection(const rt::Json& settings);
};

// Adds a scene to the group `groupId`: the composition's name step, then its
// selection in scene mode (empty at first), then "mobile_scene_configure".
// Once the server has accepted it, the name step closes and `onCreated` runs.
void startSceneCreation(const std::string& groupId, std::function<void()> onCreated);

}  // namespace hovrel
