#include "app/screens/remote/remoter_button_factory.h"

#include "app/managers/language_manager.h"
#include "app/objects/remoter.h"
#include "framework/ui/helper/state_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/json/json.h"

namespace hovrel {

namespace {

constexpr int LEARNED = 0;
constexpr int NOT_LEARNED = 1;

// The key's entry of the layout, or nullptr.
const RemoterButtonFactory::Json* entryOf(const RemoterButtonFactory::Json& instances, const std::string& name) {
    if (!instances.is_object()) return nullptr;
    auto found = instances.find(name);
    return found == instances.end() || !found->is_object() ? nullptr : &*found;
}

std::string kindOf(const RemoterButtonFactory::Json& entry) {
    auto type = entry.find("type");
    return type != entry.end() && type->is_string() ? type->get<std::string>() : "";
}

std::string captionOf(const RemoterButtonFactory::Json& entry, const std::string& name, const Remoter& remoter) {
    if (auto given = remoter.assciateNames().get(name)) return LanguageManager::singleton().translate(*given);
    auto caption = entry.find("caption");
    if (caption == entry.end() || !caption->is_string()) return "";
    return LanguageManager::singleton().translate(caption->get<std::string>());
}

void draw(const std::shared_ptr<rt::MovieClip>& child, const RemoterButtonFactory::Json& instances,
          const std::string& name, const std::shared_ptr<Remoter>& remoter) {
    const auto* entry = entryOf(instances, name);
    if (!child || !remoter || !entry) return;
    const std::string kind = kindOf(*entry);
    if (kind != "ir_code" && kind != "ir_auto_channel") return;
    const std::string caption = captionOf(*entry, name, *remoter);
    const int state = kind == "ir_code" && !remoter->assciateIrs().contains(name) ? NOT_LEARNED : LEARNED;
    StateHelper::make(child, {caption, caption}, state);
}

}  // namespace

void RemoterButtonFactory::make(const std::shared_ptr<rt::MovieClip>& child, const Json& instances,
                                const std::string& name, const std::shared_ptr<Remoter>& remoter) {
    draw(child, instances, name, remoter);
}

void RemoterButtonFactory::update(const std::shared_ptr<rt::MovieClip>& child, const Json& instances,
                                  const std::string& name, const std::shared_ptr<Remoter>& remoter) {
    draw(child, instances, name, remoter);
}

}  // namespace hovrel
