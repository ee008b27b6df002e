/*
 * Leads the user through naming a scene and selecting its devices, then sends the result to the
 * server. Each step is opened with a callback that opens or performs the next, so the group id,
 * the name and `onCreated` travel along inside the captures. The selection is split into relay and
 * remote-control steps just before the request.
 */
#include "app/screens/area/scene_creation.h"

#include "app/managers/api.h"
#include "app/screens/screen_routes.h"

#include <utility>

namespace hovrel {

namespace {

using Json = rt::Json;

// The pointer refers into `entry`, so it is valid only while that entry lives unchanged;
// fromSelection() copies the value before moving on.
const Json* textField(const Json& entry, const char* key) {
    auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? &*found : nullptr;
}

}  // namespace

// Order is kept within each list but not between them: relay A, a remote key, relay B become
// relays [A, B] and remoters [key]. Anything but an array gives two empty lists.
SceneSteps SceneSteps::fromSelection(const Json& settings) {
    SceneSteps steps;
    if (!settings.is_array()) return steps;
    for (const auto& entry : settings) {
        if (!entry.is_object()) continue;
        auto nodeType = entry.find("nodeType");
        if (nodeType != entry.end() && nodeType->is_number_integer() && nodeType->get<int>() == NODE_TYPE_REMOTER) {
            const Json* remoterId = textField(entry, "remoterId");
            const Json* key = textField(entry, "key");
            if (remoterId && key) steps.remoters.push_back({{"remoterId", *remoterId}, {"key", *key}});
            // Skips on even when a field was missing, so an incomplete remote-control entry is
            // dropped and never read as a relay.
            continue;
        }
        const Json* deviceId = textField(entry, "deviceId");
        if (!deviceId) continue;
        auto value = entry.find("value");
        // A missing or non-integer value counts as 0: {"deviceId": "a"} becomes {"deviceId": "a",
        // "value": 0}.
        steps.relays.push_back({{"deviceId", *deviceId}, {"value", value != entry.end() && value->is_number_integer() ? value->get<int>() : 0}});
    }
    return steps;
}

void startSceneCreation(const std::string& groupId, std::function<void()> onCreated) {
    using OnNext = std::function<void(const std::string& name)>;
    using OnSelected = std::function<void(const Json& settings)>;
    OnNext cbNext = [groupId, onCreated = std::move(onCreated)](const std::string& name) {
        // Everything is captured by value, because these callbacks run after startSceneCreation()
        // has returned.
        OnSelected cbSuccess = [groupId, name, onCreated](const Json& settings) {
            const SceneSteps steps = SceneSteps::fromSelection(settings);
            Api::createMobileScene(groupId, name, steps.relays, steps.remoters, [onCreated](const Json&) {
                ScreenRoutes::open(&ScreenRoutes::closeMobileGroupCreateStepName);
                if (onCreated) onCreated();
            });
        };
        ScreenRoutes::open(&ScreenRoutes::mobileGroupCreateStepDevice, {{"isScene", true}, {"cbSuccess", cbSuccess}});
    };
    ScreenRoutes::open(&ScreenRoutes::mobileGroupCreateStepName, {{"cbNext", cbNext}});
}

}  // namespace hovrel
