#pragma once

#include "runtime/json/json_fwd.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class DevicePage;
class Remoter;

// The page of one remote control: a two-column page holding the pad alone,
// a clip of "Remoter" followed by the layout's `instanceName`, each of whose
// children named by a key of the layout's `instances` is made a key by
// RemoterButtonFactory (a key without such a child is skipped). While the
// page lives, every update of the Remoter record redraws the keys and hands
// the translated name to `onRename`. The page's clean-up stops that and runs
// the ON_CLEAR clean-up of every child of the pad that carries one.
struct RemoterPage {
    // A key's clean-up, a std::function<void()> kept as a property of its clip.
    static constexpr const char* ON_CLEAR = "onClear";
    static constexpr const char* PAD_CLASS_PREFIX = "Remoter";

    // Nothing when the page clip cannot be made; a pad that cannot be made
    // leaves the page empty.
    static std::shared_ptr<DevicePage> make(std::shared_ptr<Remoter> remoter, const rt::Json& layout,
                                            std::function<void(const std::string& caption)> onRename);
};

}  // namespace hovrel
