#pragma once

#include "framework/ui/component_handler.h"
#include "framework/ui/i_panel_handler.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class MovieClip;
}

namespace hovrel {

// An item of a ScrollHandler list: a component whose clip is made only when
// the list first needs it (by the factory set with setItemSurfaceHandler) and
// kept for the item's life, and the owner of the components bound to that
// clip's children. The list drives its lifecycle: load when the clip is made,
// activation when the clip is attached, deactivation when it is detached.
class ScrollItemHandler : public ComponentHandler, public IPanelHandler {
public:
    using ClipCallback = std::function<void(const std::shared_ptr<rt::MovieClip>& clip)>;
    // Makes the item's clip and hands it to the callback.
    using SurfaceFactory = std::function<void(const ClipCallback& cb)>;
    using ScrollItemCallback = std::function<void(int itemIdx)>;

    static constexpr const char* NAME_PREFIX = "scroll_item_";

    // An item named `instance`, or "scroll_item_" and the number of items
    // constructed before it when the name is empty.
    explicit ScrollItemHandler(std::string instance = "");
    ~ScrollItemHandler() override;

    // A changed key refreshes the list that holds the item.
    ScrollItemHandler& setOrder(std::int64_t v);
    std::int64_t order() const { return _order; }
    ScrollItemHandler& setScrollItemHandler(ScrollItemCallback f);
    ScrollItemHandler& setItemSurfaceHandler(SurfaceFactory f);
    // Hands the item's clip to `cb`, making it first when needed; requests
    // made while the factory has not answered wait for that one answer.
    void getItemSurface(const ClipCallback& cb);
    // Tells the scroll-item callback that the list scrolls to this item.
    void onScrollItem(int itemIdx);

    void onLoaded() override;
    void onActive() override;
    void onActived() override;
    void onDeactive() override;

    // The item as the holder of its components: the first component of each
    // instance name wins, and a late one catches up with the item's state.
    void addComponent(const std::shared_ptr<ComponentHandler>& component) override;
    std::shared_ptr<ComponentHandler> getComponent(std::string_view instance) const override;
    std::shared_ptr<rt::DisplayObject> getInstanceSurface(std::string_view instance) const override;
    std::shared_ptr<rt::MovieClip> getSurface() const override { return _itemSurface; }

    // The number of items constructed so far.
    static unsigned constructedCount();

private:
    void surfaceArrived(const std::shared_ptr<rt::MovieClip>& clip);
    std::vector<std::shared_ptr<ComponentHandler>> componentsNow() const;

    std::shared_ptr<rt::MovieClip> _itemSurface;
    SurfaceFactory _itemSurfaceHandler;
    ScrollItemCallback _onScrollItemHandler;
    std::int64_t _order = 0;
    std::map<std::string, std::shared_ptr<ComponentHandler>, std::less<>> _components;
    std::vector<ClipCallback> _waitingForSurface;
    bool _surfaceRequested = false;
};

}  // namespace hovrel
