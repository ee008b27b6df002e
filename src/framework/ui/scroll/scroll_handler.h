#pragma once

#include "framework/ui/component_handler.h"
#include "framework/ui/i_panel_handler.h"
#include "framework/ui/scroll/scroll_direction.h"
#include "framework/ui/scroll/sort_options.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class DisplayObjectContainer;
class MovieClip;
}  // namespace rt

namespace hovrel {

class GameTimer;
class ScrollItemHandler;

// The list component: attached to a screen by the instance name of a drawn
// list clip (with `container` masked by `maskContainer`), it holds
// ScrollItemHandler items, lays them out in a grid by each one's own size,
// sorts them on their `order` when asked to, scrolls by drag and fling, and
// keeps in the display tree only the items near the visible window.
//
// A refresh is deferred to the next pass of the slice timer (refreshes asked
// meanwhile merge into it) and walks the items one step at a time: it places
// every item up to the first one beyond a window of three mask lengths (the
// visible one and one on each side), making item clips on demand and
// attaching those that meet the window; a newer refresh abandons an older
// walk at its next step.
class ScrollHandler : public ComponentHandler, public IPanelHandler {
public:
    static constexpr const char* SCROLL_DIRECTION_DOWN = "down";
    static constexpr const char* SCROLL_DIRECTION_UP = "up";
    static constexpr const char* SCROLL_DIRECTION_LEFT = "left";
    static constexpr const char* SCROLL_DIRECTION_RIGHT = "right";
    static constexpr double SCROLL_EFFECT_MS = 300;
    static constexpr double FLING_PERIOD_MS = 33;
    static constexpr double FLING_DECAY_H = 0.7;
    static constexpr double FLING_DECAY_V = 0.9;

    explicit ScrollHandler(std::string instance, std::string direction = SCROLL_DIRECTION_DOWN);
    ~ScrollHandler() override;

    // From now on every added item scrolls the list to its end.
    ScrollHandler& autoScrollEnd();
    ScrollHandler& scrollEnd();
    // Moves so that the item (brought into range) begins at the origin.
    void scrollItem(int itemIdx);
    void scrollPage(int page);
    // The next page, or page 0 when the last layout reached the end and `loop` is set.
    void scrollNextPage(bool loop = true);
    // A refresh with the order unchanged; nothing for an empty list.
    void scrollLoop();
    // The page nearest the scrolled distance.
    int currentPage() const;

    // The container's place becomes the origin and the target; the drag is
    // registered on the container.
    void onLoaded() override;
    // With fixHeight, stretches the mask (and, in "up" and "left" lists, puts
    // the origin at its bottom-right corner); then a refresh.
    void onActived() override;

    ScrollHandler& setDirection(std::string direction);
    ScrollHandler& setColumn(int v);
    ScrollHandler& setRow(int v);
    // Sorts the items on `order` with these SortOptions before each layout.
    ScrollHandler& enableOrder(int options = SortOptions::NUMERIC);
    ScrollHandler& enableItemEffect();
    ScrollHandler& enablePageEffect();
    ScrollHandler& enableScrollEffect();
    // Stretches the mask at each activation so that it reaches `offset` past
    // the screen's bottom (an offset of 0 counts as 1).
    ScrollHandler& fixHeight(double offset = 0);

    // Takes an item whose instance name is not registered yet (anything else
    // is ignored), through the item's attach.
    void addComponent(const std::shared_ptr<ComponentHandler>& component) override;
    void removeComponent(const std::shared_ptr<ComponentHandler>& component);
    std::shared_ptr<ComponentHandler> getComponent(std::string_view instance) const override;
    // The registered item's clip, or nullptr.
    std::shared_ptr<rt::DisplayObject> getInstanceSurface(std::string_view instance) const override;
    // The list's drawn clip.
    std::shared_ptr<rt::MovieClip> getSurface() const override;
    void clear();
    // Asks for a layout at the next pass.
    void refresh();

    // What the layouts leave, for tests and subclasses.
    const std::vector<std::shared_ptr<ScrollItemHandler>>& items() const { return _items; }
    bool isScrollEnd() const { return _isScrollEnd; }
    double distX() const { return _distX; }
    double distY() const { return _distY; }

private:
    friend class ScrollLayoutWalk;

    std::shared_ptr<rt::DisplayObjectContainer> container() const;
    std::shared_ptr<rt::DisplayObject> maskContainer() const;
    double maskWidth() const;
    double maskHeight() const;
    double maskLength() const { return _directionKind.vertical() ? maskHeight() : maskWidth(); }
    double& axisTarget() { return _directionKind.vertical() ? _distY : _distX; }
    double axisOrigin() const { return _directionKind.vertical() ? _originY : _originX; }
    // Lines of the grid: items per row ("down", "up") or per column.
    int perLine() const;

    void layout();
    void sortItems();
    void moveContainer();
    void stopFling();
    void onDragStep(double step);
    void onRelease(double step);
    std::shared_ptr<ScrollHandler> self();

    std::string _direction;
    ScrollDirection _directionKind;
    int _column = 1;
    int _row = 1;
    bool _enableOrder = false;
    int _options = 0;
    double _originX = 0;
    double _originY = 0;
    double _distX = 0;
    double _distY = 0;
    bool _isScrollEnd = false;
    bool _enableScroll = false;
    bool _effectPage = false;
    bool _effectItem = false;
    std::unique_ptr<GameTimer> _inertiaTimer;
    double _inertiaStep = 0;
    double _fixHeight = 0;
    bool _autoScrollEnd = false;
    std::vector<std::shared_ptr<ScrollItemHandler>> _items;
    std::map<std::string, std::shared_ptr<ScrollItemHandler>, std::less<>> _instances;
};

}  // namespace hovrel
