#pragma once

#include <memory>
#include <string_view>

namespace rt {
class DisplayObject;
class MovieClip;
}  // namespace rt

namespace hovrel {

class ComponentHandler;

// An owner of components: a panel, a list or a list item. Components are
// bound by instance name to the direct children of the owner's drawn clip.
class IPanelHandler {
public:
    virtual ~IPanelHandler() = default;

    // Registers a component under its instance name (the first one under a
    // name wins).
    virtual void addComponent(const std::shared_ptr<ComponentHandler>& component) = 0;
    // The component registered under `instance`, or nullptr.
    virtual std::shared_ptr<ComponentHandler> getComponent(std::string_view instance) const = 0;
    // The direct child of the owner's drawn clip named `instance`; nullptr
    // while the clip does not exist or has no such child.
    virtual std::shared_ptr<rt::DisplayObject> getInstanceSurface(std::string_view instance) const = 0;
    // The owner's drawn clip; nullptr before it exists.
    virtual std::shared_ptr<rt::MovieClip> getSurface() const = 0;
};

}  // namespace hovrel
