#pragma once

#include <memory>
#include <string>

namespace rt {
class DisplayObject;
}

namespace hovrel {

class IPanelHandler;

// The base of every component: behaviour bound to the child of its owner's
// drawn clip that bears the component's instance name. A component is made
// (with std::make_shared), configured through its chained setters and then
// attached to its owner, which keeps it; it follows the owner's load,
// activations and deactivations. The owner must outlive the use of its
// components (it holds them; they point back without holding it).
class ComponentHandler : public std::enable_shared_from_this<ComponentHandler> {
public:
    explicit ComponentHandler(std::string instance) : _instance(std::move(instance)) {}
    virtual ~ComponentHandler() = default;
    ComponentHandler(const ComponentHandler&) = delete;
    ComponentHandler& operator=(const ComponentHandler&) = delete;

    const std::string& instance() const { return _instance; }
    // The owner; nullptr until attached.
    IPanelHandler* handler() const { return _handler; }

    // The owner's notifications; overrides call the base first.
    virtual void onLoaded();
    bool isLoaded() const { return _loaded; }
    virtual void onActive();
    virtual void onActived();
    virtual void onDeactive();
    bool isActived() const { return _active; }

    // Keeps the visibility and applies it to the child once it exists.
    ComponentHandler& setVisible(bool visible);
    bool isVisible() const { return _visible; }

    // Stores the owner and registers with it; comes last in the chain.
    virtual ComponentHandler& attach(IPanelHandler& owner);

protected:
    // The child of the owner's clip that bears the instance name, or nullptr.
    std::shared_ptr<rt::DisplayObject> surface() const;

private:
    void applyVisibility() const;

    std::string _instance;
    IPanelHandler* _handler = nullptr;
    bool _loaded = false;
    bool _active = false;
    bool _visible = true;
};

}  // namespace hovrel
