/*
 * Tracks a component's loaded, active and visible state; a visibility set before the child can be
 * found is remembered and applied again on load.
 */
#include "framework/ui/component_handler.h"

#include "framework/ui/i_panel_handler.h"
#include "runtime/display/display_object.h"

namespace hovrel {

void ComponentHandler::onLoaded() {
    _loaded = true;
    applyVisibility();
}

void ComponentHandler::onActive() { _active = true; }

void ComponentHandler::onActived() {}

void ComponentHandler::onDeactive() { _active = false; }

ComponentHandler& ComponentHandler::setVisible(bool visible) {
    _visible = visible;
    applyVisibility();
    return *this;
}

ComponentHandler& ComponentHandler::attach(IPanelHandler& owner) {
    // Set before registering, so surface() already has its owner during addComponent.
    // shared_from_this() requires that a shared_ptr owns this object.
    _handler = &owner;
    owner.addComponent(shared_from_this());
    return *this;
}

std::shared_ptr<rt::DisplayObject> ComponentHandler::surface() const {
    return _handler == nullptr ? nullptr : _handler->getInstanceSurface(_instance);
}

void ComponentHandler::applyVisibility() const {
    if (auto child = surface()) child->setVisible(_visible);
}

}  // namespace hovrel
