#pragma once

#include "runtime/json/json_fwd.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

class Remoter;

// Turns the named children of a remote pad into the keys of its layout. The
// layout's "instances" map gives each child's entry, whose "type" names the
// kind of key: "ir_code" (a learned key), "ir_custom_air" (an
// air-conditioner preset), "ir_favorite" (the list of favourite channels)
// and "ir_auto_channel" (channel browsing). A child of another kind, or
// without an entry, is left as drawn.
//
// The keys keep the cached Remoter record, which the cache updates in place,
// so every gesture reads its current maps. Keys that listen for records of
// their own (air presets, the favourite list) or run a timer (browsing)
// carry a clean-up on their clip: the pad's owner runs clear() on every
// child before it drops the pad.
class RemoterButtonFactory {
public:
    using Json = rt::Json;
    using Clip = std::shared_ptr<rt::MovieClip>;
    using RemoterPtr = std::shared_ptr<Remoter>;
    using Cleanup = std::function<void()>;

    static constexpr const char* TYPE_CODE = "ir_code";
    static constexpr const char* TYPE_CUSTOM_AIR = "ir_custom_air";
    static constexpr const char* TYPE_FAVORITE = "ir_favorite";
    static constexpr const char* TYPE_AUTO_CHANNEL = "ir_auto_channel";
    // The clip property holding a key's clean-up (a Cleanup).
    static constexpr const char* ON_CLEAR = "onClear";

    // Builds the key of `name` on `clip` by the kind of its entry in
    // `instances`, and draws it as update() does.
    static void make(const Clip& clip, const Json& instances, const std::string& name, const RemoterPtr& remoter);
    // Draws the key again from the record.
    static void update(const Clip& clip, const Json& instances, const std::string& name, const RemoterPtr& remoter);
    // Runs the key's clean-up, when it has one, once.
    static void clear(const Clip& clip);

    // The entry of `name` in `instances`, or nullptr.
    static const Json* entryOf(const Json& instances, const std::string& name);
};

}  // namespace hovrel
