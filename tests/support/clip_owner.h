#pragma once

#include "framework/ui/component_handler.h"
#include "framework/ui/i_panel_handler.h"
#include "runtime/display/movie_clip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace hovrel::testing {

// The screen side of components under test without a panel: a clip whose
// direct children the components drive, and the components attached to it
// (the first under a name wins). The test drives their lifecycle.
class ClipOwner : public IPanelHandler {
public:
    void addComponent(const std::shared_ptr<ComponentHandler>& component) override {
        components.emplace(component->instance(), component);
    }
    std::shared_ptr<ComponentHandler> getComponent(std::string_view instance) const override {
        auto found = components.find(std::string(instance));
        return found == components.end() ? nullptr : found->second;
    }
    std::shared_ptr<rt::DisplayObject> getInstanceSurface(std::string_view instance) const override {
        return clip->getChildByName(instance);
    }
    std::shared_ptr<rt::MovieClip> getSurface() const override { return clip; }

    std::shared_ptr<rt::MovieClip> clip = std::make_shared<rt::MovieClip>();
    std::map<std::string, std::shared_ptr<ComponentHandler>> components;
};

}  // namespace hovrel::testing
