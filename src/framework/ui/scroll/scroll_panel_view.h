#pragma once

#include "framework/ui/scroll/scroll_panel_state.h"

#include "runtime/display/geometry.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

namespace hovrel {

// A ScrollPanelHelper list as its operations see it: the clip with its state,
// `container` and `maskContainer`. Everything along "the axis" is x for a
// horizontal list and y for every other type.
class ScrollPanelView {
public:
    static constexpr const char* TARGET_X = "dx";
    static constexpr const char* TARGET_Y = "dy";

    // The list of `panel`; nothing when it was not made a list or lacks its
    // container or mask.
    static std::optional<ScrollPanelView> of(const ScrollPanelHelper::Panel& panel);

    const ScrollPanelHelper::Panel& panel() const { return _panel; }
    ScrollPanelState& state() const { return *_state; }
    const std::shared_ptr<rt::DisplayObjectContainer>& container() const { return _container; }
    const std::shared_ptr<rt::DisplayObject>& mask() const { return _mask; }

    bool horizontal() const { return _state->scrollType == ScrollPanelHelper::SCROLL_TYPE_H; }
    double maskWidth() const;
    double maskHeight() const;
    double maskLength() const { return horizontal() ? maskWidth() : maskHeight(); }
    double total() const { return horizontal() ? _state->totalWidth : _state->totalHeight; }
    double origin() const { return horizontal() ? _state->originX : _state->originY; }
    double targetX() const;
    double targetY() const;
    double target() const { return horizontal() ? targetX() : targetY(); }
    void setTarget(double x, double y) const;
    void setTarget(double alongAxis) const;
    void moveTarget(double step) const { setTarget(target() + step); }
    // The origin less the target along the axis.
    double scrolled() const { return origin() - target(); }
    // An item's length along the axis.
    double lengthOf(const rt::DisplayObject& item) const;

    // Lays the items out when the list changed since the last refresh,
    // clamps the target, places the slider's thumb, attaches the items that
    // meet the window and detaches the others, and moves the container
    // (animated with the scroll effect). A refresh of an unchanged list (a
    // drag step, a fling tick) looks only at the rows that meet the old or
    // the new window.
    void refresh() const;

private:
    ScrollPanelView(ScrollPanelHelper::Panel panel, ScrollPanelState* state,
                    std::shared_ptr<rt::DisplayObjectContainer> container, std::shared_ptr<rt::DisplayObject> mask)
        : _panel(std::move(panel)), _state(state), _container(std::move(container)), _mask(std::move(mask)) {}

    void place() const;
    void clamp() const;
    void placeSlider() const;
    rt::Rect window() const;
    // Attaches or detaches the item at `index` as it meets `window`.
    void showOrHide(std::size_t index, const rt::Rect& window) const;
    void attachAll() const;
    void attachChanged() const;
    void moveContainer() const;

    ScrollPanelHelper::Panel _panel;
    ScrollPanelState* _state;
    std::shared_ptr<rt::DisplayObjectContainer> _container;
    std::shared_ptr<rt::DisplayObject> _mask;
};

}  // namespace hovrel
