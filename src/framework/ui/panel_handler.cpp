/*
 * Runs a panel from its first start through loading to activation and deactivation, passing each
 * step on to its components. start() requests the clip once, and the asset's callback leads
 * through assetArrived() to onLoaded() and then onActive(). The flags `_loaded` and `_active` let
 * addComponent() catch up a component that joins late. This base never calls onActived() on the
 * panel itself; that is left to derived classes.
 */
#include "framework/ui/panel_handler.h"

#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/assets/asset_movie_clip.h"
#include "framework/log/log.h"
#include "framework/ui/component_handler.h"
#include "framework/ui/panel_manager.h"
#include "runtime/display/movie_clip.h"

namespace hovrel {

PanelHandler::~PanelHandler() = default;

void PanelHandler::addComponent(const std::shared_ptr<ComponentHandler>& component) {
    if (!component || _components.contains(component->instance())) return;
    _components.emplace(component->instance(), component);
    // A latecomer gets the steps the panel has already passed, in their usual order.
    if (_loaded) component->onLoaded();
    if (_active) {
        component->onActive();
        component->onActived();
    }
}

std::shared_ptr<ComponentHandler> PanelHandler::getComponent(std::string_view instance) const {
    auto found = _components.find(instance);
    return found == _components.end() ? nullptr : found->second;
}

int PanelHandler::align() const { return PanelManager::ALIGN_CENTER; }

std::shared_ptr<rt::MovieClip> PanelHandler::panel() const {
    return _asset ? std::dynamic_pointer_cast<rt::MovieClip>(_asset->assetSource()) : nullptr;
}

std::shared_ptr<rt::DisplayObject> PanelHandler::getInstanceSurface(std::string_view instance) const {
    auto clip = panel();
    return clip ? clip->getChildByName(instance) : nullptr;
}

PanelHandler& PanelHandler::start(const PanelParam&) {
    if (_started) {
        // A repeated start before the clip has arrived does nothing more, since assetArrived()
        // will activate the panel anyway.
        if (_loaded) onActive();
        return *this;
    }
    _started = true;
    // The callback holds the panel weakly, so a pending load does not keep it alive; if the panel
    // is gone by then, the asset is ignored.
    std::weak_ptr<PanelHandler> weak = std::static_pointer_cast<PanelHandler>(shared_from_this());
    if (internelAsset()) {
        AssetInternelMovieClip::make(panelId(), [weak](const std::shared_ptr<AssetInternelMovieClip>& asset) {
            if (auto self = weak.lock()) self->assetArrived(asset, nullptr);
        });
    } else {
        // The clip comes from an external package, on a later turn.
        AssetMovieClip::make(panelId(), panelPackage(), [weak](const std::shared_ptr<AssetMovieClip>& asset) {
            if (auto self = weak.lock()) self->assetArrived(asset, asset->loader().get());
        });
    }
    return *this;
}

void PanelHandler::assetArrived(const std::shared_ptr<IAsset>& asset, const IAssetLoader* loader) {
    _asset = asset;
    // Set before onLoaded(), whose loop runs over a copy of the components: one added during that
    // loop is not in the copy and gets its onLoaded() from addComponent() instead.
    _loaded = true;
    onLoaded(loader);
    onActive();
}

void PanelHandler::onLoaded(const IAssetLoader*) {
    if (auto clip = panel()) addChild(clip);
    for (const auto& [name, component] : componentsNow()) component->onLoaded();
}

void PanelHandler::onActive() {
    _active = true;
    for (const auto& [name, component] : componentsNow()) component->onActive();
}

void PanelHandler::onActived() {
    for (const auto& [name, component] : componentsNow()) component->onActived();
}

void PanelHandler::onDeactive() {
    for (const auto& [name, component] : componentsNow()) component->onDeactive();
    // The manager may hold the last reference to this panel, so `self` keeps it alive for the
    // write to `_active` after the removal.
    const auto self = shared_from_this();
    if (auto* manager = parent(); manager == PanelManager::singleton().get()) manager->removeChild(self);
    _active = false;
}

}  // namespace hovrel
