/*
 * Makes an item's clip on request, queues callers until it arrives, and relays the item's
 * lifecycle to its components. getItemSurface asks the factory; surfaceArrived stores the clip,
 * runs onLoaded and only then answers the queue, so waiting callers meet a loaded item.
 */
#include "framework/ui/scroll/scroll_item_handler.h"

#include "framework/misc/process_state.h"
#include "framework/ui/scroll/scroll_handler.h"
#include "runtime/display/movie_clip.h"

namespace hovrel {
namespace {

unsigned& scrollItemCount() {
    static unsigned count = 0;
    // The static initializer registers the reset on the first call only.
    static const bool registered = [] {
        registerProcessStateReset([] { count = 0; });
        return true;
    }();
    (void)registered;
    return count;
}

std::string nameFor(std::string instance) {
    // Named items use up a number too: after one named item, the first unnamed one is
    // "scroll_item_1".
    const unsigned number = scrollItemCount()++;
    return instance.empty() ? ScrollItemHandler::NAME_PREFIX + std::to_string(number) : std::move(instance);
}

}  // namespace

ScrollItemHandler::ScrollItemHandler(std::string instance) : ComponentHandler(nameFor(std::move(instance))) {}

ScrollItemHandler::~ScrollItemHandler() = default;

unsigned ScrollItemHandler::constructedCount() { return scrollItemCount(); }

ScrollItemHandler& ScrollItemHandler::setOrder(std::int64_t v) {
    if (v == _order) return *this;
    _order = v;
    // Only a list that has this very object registered is refreshed; otherwise the key is just
    // stored.
    if (auto* list = dynamic_cast<ScrollHandler*>(handler()); list != nullptr && list->getComponent(instance()).get() == this) {
        list->refresh();
    }
    return *this;
}

ScrollItemHandler& ScrollItemHandler::setScrollItemHandler(ScrollItemCallback f) {
    _onScrollItemHandler = std::move(f);
    return *this;
}

ScrollItemHandler& ScrollItemHandler::setItemSurfaceHandler(SurfaceFactory f) {
    _itemSurfaceHandler = std::move(f);
    return *this;
}

void ScrollItemHandler::getItemSurface(const ClipCallback& cb) {
    if (_itemSurface) {
        if (cb) cb(_itemSurface);
        return;
    }
    // Queued before the factory check, so a request made without a factory is answered after a
    // later one starts it.
    if (cb) _waitingForSurface.push_back(cb);
    if (_surfaceRequested || !_itemSurfaceHandler) return;
    // Set before the call, because the factory may answer at once or lead back here.
    _surfaceRequested = true;
    const std::weak_ptr<ComponentHandler> weak = weak_from_this();
    // The copy stays valid if the handler is replaced while it runs.
    const SurfaceFactory factory = _itemSurfaceHandler;
    factory([weak](const std::shared_ptr<rt::MovieClip>& clip) {
        if (auto self = std::static_pointer_cast<ScrollItemHandler>(weak.lock())) self->surfaceArrived(clip);
    });
}

void ScrollItemHandler::surfaceArrived(const std::shared_ptr<rt::MovieClip>& clip) {
    // A null answer leaves the callers waiting; a second clip is ignored.
    if (_itemSurface || !clip) return;
    // Must precede onLoaded, since getInstanceSurface returns null until the clip is set.
    _itemSurface = clip;
    onLoaded();
    // Emptied before the calls, so a callback that asks again cannot change the vector being
    // iterated.
    const std::vector<ClipCallback> waiting = std::move(_waitingForSurface);
    _waitingForSurface.clear();
    for (const auto& cb : waiting) cb(_itemSurface);
}

void ScrollItemHandler::onScrollItem(int itemIdx) {
    if (_onScrollItemHandler) _onScrollItemHandler(itemIdx);
}

void ScrollItemHandler::onLoaded() {
    ComponentHandler::onLoaded();
    for (const auto& component : componentsNow()) component->onLoaded();
}

void ScrollItemHandler::onActive() {
    ComponentHandler::onActive();
    for (const auto& component : componentsNow()) component->onActive();
}

void ScrollItemHandler::onActived() {
    ComponentHandler::onActived();
    for (const auto& component : componentsNow()) component->onActived();
}

// The reverse of activation: components go first, the item last.
void ScrollItemHandler::onDeactive() {
    for (const auto& component : componentsNow()) component->onDeactive();
    ComponentHandler::onDeactive();
}

void ScrollItemHandler::addComponent(const std::shared_ptr<ComponentHandler>& component) {
    if (!component || _components.contains(component->instance())) return;
    _components.emplace(component->instance(), component);
    // Replays the states the item has already passed, in their usual order.
    if (isLoaded()) component->onLoaded();
    if (isActived()) {
        component->onActive();
        component->onActived();
    }
}

std::shared_ptr<ComponentHandler> ScrollItemHandler::getComponent(std::string_view instance) const {
    auto found = _components.find(instance);
    return found == _components.end() ? nullptr : found->second;
}

std::shared_ptr<rt::DisplayObject> ScrollItemHandler::getInstanceSurface(std::string_view instance) const {
    return _itemSurface ? _itemSurface->getChildByName(instance) : nullptr;
}

// A copy in name order, so a component added by a callback does not join the running loop and is
// served by addComponent alone.
std::vector<std::shared_ptr<ComponentHandler>> ScrollItemHandler::componentsNow() const {
    std::vector<std::shared_ptr<ComponentHandler>> components;
    for (const auto& [name, component] : _components) components.push_back(component);
    return components;
}

}  // namespace hovrel
