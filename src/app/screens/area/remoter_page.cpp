/*
 * Builds a remote control's page from a layout and keeps it in step with its record. The pad's
 * named children are collected once into a shared PadKeys, which the factory first turns into keys
 * and the update callback later redraws. The page's clean-up ends the subscription and then lets
 * the pad's children release what they hold.
 */
#include "app/screens/area/remoter_page.h"

#include "app/managers/language_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/remoter.h"
#include "app/screens/area/area_item.h"
#include "app/screens/area/device_page.h"
#include "app/screens/remote/remoter_button_factory.h"
#include "framework/ao/accessor_object.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/subscribe/publisher.h"
#include "framework/ui/scroll/sort_options.h"
#include "runtime/display/movie_clip.h"
#include "runtime/json/json.h"

#include <utility>
#include <vector>

namespace hovrel {

namespace {

using Json = rt::Json;

constexpr int REMOTER_COLUMNS = 2;

// A missing or non-text field gives an empty text. For the pad's class name, "instanceName": "Abc"
// leads to "RemoterAbc", and a layout without it to plain "Remoter".
std::string textAt(const Json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

// The pad's children that the layout names, with their key names.
struct PadKeys {
    std::shared_ptr<rt::MovieClip> pad;
    // A copy of the layout's map, because the update callback uses it after the caller's layout
    // may be gone.
    Json instances;
    std::vector<std::pair<std::string, std::shared_ptr<rt::MovieClip>>> keys;

    template <class F>
    void each(const std::shared_ptr<Remoter>& remoter, F factoryCall) const {
        for (const auto& [name, child] : keys) factoryCall(child, instances, name, remoter);
    }
};

PadKeys padKeysOf(std::shared_ptr<rt::MovieClip> pad, const Json& layout) {
    PadKeys found{std::move(pad), Json::object(), {}};
    auto instances = layout.find("instances");
    // Without a pad or a proper map the result has no keys, so each() does nothing on it.
    if (instances == layout.end() || !instances->is_object() || !found.pad) return found;
    found.instances = *instances;
    for (const auto& key : found.instances.items()) {
        auto child = childClip(*found.pad, key.key().c_str());
        if (child) found.keys.emplace_back(key.key(), std::move(child));
    }
    return found;
}

void clearPadChildren(const rt::MovieClip& pad) {
    for (int i = 0; i < pad.numChildren(); ++i) {
        auto child = pad.getChildAt(i);
        if (const auto* onClear = child ? child->propertyAs<std::function<void()>>(RemoterPage::ON_CLEAR) : nullptr;
            onClear && *onClear)
            (*onClear)();
    }
}

}  // namespace

std::shared_ptr<DevicePage> RemoterPage::make(std::shared_ptr<Remoter> remoter, const Json& layout,
                                              std::function<void(const std::string& caption)> onRename) {
    auto page = DevicePage::make(REMOTER_COLUMNS, SortOptions::NUMERIC);
    // Without a remoter the bare page is returned, with no pad, no subscription and no clean-up.
    if (!page || !remoter) return page;
    auto pad = AssetHelper::makeMovieClipInternel(PAD_CLASS_PREFIX + textAt(layout, "instanceName"))->clip();
    auto keys = std::make_shared<const PadKeys>(padKeysOf(pad, layout));
    keys->each(remoter, RemoterButtonFactory::make);
    page->addClip(pad);

    const std::string remoterId = remoter->id();
    auto onUpdate = makeMessageCallback([keys, remoter, remoterId, onRename = std::move(onRename)](const GameMessage& message) {
        // The message's record serves only to match type and id; the redraw and the name below use
        // the captured `remoter`.
        const auto* record = message.ctxAs<AccessorObjectPtr>();
        if (!record || !*record || (*record)->accessorType() != AccessorWrapper::ACCESSOR_TYPE_REMOTER ||
            (*record)->id() != remoterId)
            return;
        keys->each(remoter, RemoterButtonFactory::update);
        if (onRename) onRename(LanguageManager::singleton().translate(remoter->name()));
    });
    Publisher::install(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, onUpdate);
    std::weak_ptr<rt::MovieClip> weakPad = pad;
    // The very `onUpdate` that was installed is captured, as uninstall has to name the same
    // callback. Unsubscribing comes first, so that no update redraws keys whose own clean-up has
    // already run.
    page->setCleanUp([onUpdate, weakPad] {
        Publisher::uninstall(AccessorObject::EVENT_TYPE_OBJECT_UPDATE, onUpdate);
        if (auto discarded = weakPad.lock()) clearPadChildren(*discarded);
    });
    return page;
}

}  // namespace hovrel
