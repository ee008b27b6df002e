#pragma once

#include "runtime/json/json_fwd.h"

namespace hovrel {

class MobileGroup;
class MobileScene;

// The starting selection of a group's Setting: one {"deviceId", "value"} per
// member relay and one {"nodeType" 2, "deviceId", "value" 1} per curtain,
// sorted on "deviceId" by character codes, curtains among the relays.
rt::Json groupSelection(const MobileGroup& group);

// The starting selection of a scene's Setting, unsorted: its relays with
// their values in the scene's order, then its remote-control keys as
// {"nodeType" 3, "deviceId" (remote control id, "_", key), "remoterId", "key"}.
rt::Json sceneSelection(const MobileScene& scene);

}  // namespace hovrel
