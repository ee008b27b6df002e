#pragma once

#include "runtime/json/json_fwd.h"

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

class Remoter;

// A key that replays one learned code ("ir_code"): a two-state button, state
// 0 while learned and 1 while not, captioned with the name the key was given
// or its layout caption. A tap sends the code; a double tap renames the key
// when its entry allows it; a press relearns it.
struct LearnedKey {
    static void make(const std::shared_ptr<rt::MovieClip>& clip, const rt::Json& entry,
                     const std::string& name, const std::shared_ptr<Remoter>& remoter);
    static void update(const std::shared_ptr<rt::MovieClip>& clip, const rt::Json& entry,
                       const std::string& name, const Remoter& remoter);
    // The caption shown: the key's given name, else its layout caption, translated.
    static std::string caption(const rt::Json& entry, const std::string& name, const Remoter& remoter);
    // Relearns key `name` of `remoter`: its stored code goes first.
    static void relearn(const std::shared_ptr<Remoter>& remoter, const std::string& name);
};

}  // namespace hovrel
