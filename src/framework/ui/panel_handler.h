#pragma once

#include "framework/ui/i_panel_handler.h"
#include "framework/ui/panel_param.h"
#include "runtime/display/sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace hovrel {

class ComponentHandler;
class IAsset;
class IAssetLoader;

// A panel: a container that owns one drawn clip, made by class name
// (`panelId`) at the first start, the components bound to the clip's named
// children, and a lifecycle of load (once), activation and deactivation that
// its components follow. Panels are shared objects (std::make_shared).
// Overrides of the lifecycle steps call the base first.
class PanelHandler : public rt::Sprite, public IPanelHandler {
public:
    PanelHandler() = default;
    ~PanelHandler() override;

    void addComponent(const std::shared_ptr<ComponentHandler>& component) override;
    std::shared_ptr<ComponentHandler> getComponent(std::string_view instance) const override;

    // The clip exists: it goes into the panel, then every component loads.
    // `loader` is the external package's loader, nullptr for the library's own clips.
    virtual void onLoaded(const IAssetLoader* loader);
    // Whether the clip comes from the application's own library.
    virtual bool internelAsset() const { return false; }
    virtual int align() const;
    // The external package that holds the clip (when internelAsset is false).
    virtual std::string panelPackage() const { return ""; }
    // The library class of the drawn clip.
    virtual std::string panelId() const { return "Panel"; }

    bool isLoaded() const { return _loaded; }
    bool isActived() const { return _active; }
    // Panels that fade out override this; the base does nothing.
    virtual void close() {}
    // The drawn clip; nullptr before load.
    std::shared_ptr<rt::MovieClip> panel() const;

    std::shared_ptr<rt::DisplayObject> getInstanceSurface(std::string_view instance) const override;
    std::shared_ptr<rt::MovieClip> getSurface() const override { return panel(); }

    // First start: makes the clip, loads and activates; a later start of a
    // loaded panel activates it again. The base reads no key of `param`.
    virtual PanelHandler& start(const PanelParam& param = {});

protected:
    virtual void onActive();
    // The end of an activation (for popup panels, of the fade-in).
    virtual void onActived();
    virtual void onDeactive();

private:
    void assetArrived(const std::shared_ptr<IAsset>& asset, const IAssetLoader* loader);
    // The components at this moment: a notification may attach more.
    std::map<std::string, std::shared_ptr<ComponentHandler>, std::less<>> componentsNow() const { return _components; }

    std::shared_ptr<IAsset> _asset;
    bool _started = false;
    bool _loaded = false;
    bool _active = false;
    std::map<std::string, std::shared_ptr<ComponentHandler>, std::less<>> _components;
};

}  // namespace hovrel
