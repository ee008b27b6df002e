/*
 * Dispatches each child of a remote pad to the code for its kind of key, chosen by the "type" text
 * of its layout entry. make() and update() look the entry up in the same way and return early when
 * the clip, entry or record is missing. Clean-up takes another path: clear() needs only the clip,
 * which carries the function to run.
 */
#include "app/screens/remote/remoter_button_factory.h"

#include "app/objects/remoter.h"
#include "app/screens/remote/air_preset_key.h"
#include "app/screens/remote/channel_browser_key.h"
#include "app/screens/remote/favorite_list.h"
#include "app/screens/remote/key_entry.h"
#include "app/screens/remote/learned_key.h"
#include "framework/ao/field_value.h"
#include "runtime/display/movie_clip.h"

namespace hovrel {

const RemoterButtonFactory::Json* RemoterButtonFactory::entryOf(const Json& instances, const std::string& name) {
    const auto* entry = findMember(instances, name);
    // An entry that is not a JSON object counts as none, so the callers read fields from objects
    // only.
    return entry != nullptr && entry->is_object() ? entry : nullptr;
}

void RemoterButtonFactory::make(const Clip& clip, const Json& instances, const std::string& name,
                                const RemoterPtr& remoter) {
    const Json* entry = entryOf(instances, name);
    if (!clip || !entry || !remoter) return;
    const std::string type = entryText(*entry, "type");
    if (type == TYPE_CODE) {
        LearnedKey::make(clip, *entry, name, remoter);
    } else if (type == TYPE_CUSTOM_AIR) {
        AirPresetKey::make(clip, name, remoter);
    } else if (type == TYPE_FAVORITE) {
        FavoriteList::make(clip, *entry, remoter);
    } else if (type == TYPE_AUTO_CHANNEL) {
        ChannelBrowserKey::make(clip, *entry, remoter);
    }
}

// Channel-browsing keys have no branch here: an update leaves them untouched, as it does children
// of unknown kinds.
void RemoterButtonFactory::update(const Clip& clip, const Json& instances, const std::string& name,
                                  const RemoterPtr& remoter) {
    const Json* entry = entryOf(instances, name);
    if (!clip || !entry || !remoter) return;
    const std::string type = entryText(*entry, "type");
    if (type == TYPE_CODE) {
        LearnedKey::update(clip, *entry, name, *remoter);
    } else if (type == TYPE_CUSTOM_AIR) {
        AirPresetKey::update(clip, name, *remoter);
    } else if (type == TYPE_FAVORITE) {
        FavoriteList::update(clip, *entry, remoter);
    }
}

void RemoterButtonFactory::clear(const Clip& clip) {
    if (!clip) return;
    const auto* cleanup = clip->propertyAs<Cleanup>(ON_CLEAR);
    if (!cleanup) return;
    // Copied first, because `cleanup` points into the property that the next line removes.
    // Removing it before the call also means that a clear() made from within the clean-up finds
    // nothing, so it runs once.
    const Cleanup run = *cleanup;
    clip->removeProperty(ON_CLEAR);
    if (run) run();
}

}  // namespace hovrel
