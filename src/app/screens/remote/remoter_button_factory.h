#pragma once

#include "runtime/json/json_fwd.h"

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

class Remoter;

// Turns the named children of a remote pad into the keys of its layout and
// redraws them when the remote control changes. This form shows the learned
// keys' captions and learned state only: the entry's caption (or the name
// the key was given) on a learned key ("ir_code") and on the browsing key
// ("ir_auto_channel"); the other kinds are left as drawn and no key takes
// gestures yet.
class RemoterButtonFactory {
public:
    using Json = rt::Json;

    // `child`: the pad's child named `name`; `instances`: the layout's key
    // map; `remoter`: the cached record, whose fields are read at each call.
    static void make(const std::shared_ptr<rt::MovieClip>& child, const Json& instances, const std::string& name,
                     const std::shared_ptr<Remoter>& remoter);
    static void update(const std::shared_ptr<rt::MovieClip>& child, const Json& instances, const std::string& name,
                       const std::shared_ptr<Remoter>& remoter);
};

}  // namespace hovrel
