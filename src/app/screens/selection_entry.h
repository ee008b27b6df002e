#pragma once

#include "runtime/json/json_fwd.h"

#include <optional>
#include <string>

namespace hovrel {

// One entry of the composition's device selection, a JSON object:
//   "nodeType"  the definition of a relay's node, or NODE_TYPE_REMOTER for a
//               key of a remote control (an entry handed in may lack it)
//   "deviceId"  the relay id; for a remote-control key the remote control's
//               id, "_" and the key name
//   "value"     relays: 1 or 0
//   "remoterId", "key"  remote-control keys: the remote control and the key
struct SelectionEntry {
    static constexpr int NODE_TYPE_CURTAIN = 2;
    static constexpr int NODE_TYPE_REMOTER = 3;

    // The entry's text "deviceId", or nothing.
    static std::optional<std::string> deviceId(const rt::Json& entry);
    // The entry's whole-number "nodeType", or nothing.
    static std::optional<int> nodeType(const rt::Json& entry);
    // The entry's whole-number "value", 0 when it has none.
    static int value(const rt::Json& entry);
    // The text under `key`, "" when it has none.
    static std::string text(const rt::Json& entry, const char* key);
};

}  // namespace hovrel
