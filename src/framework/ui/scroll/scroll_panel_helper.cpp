/*
 * Changes to a list's items, target and options go through here, while a view built afresh by each
 * call or callback does the placing, clamping and attaching in its `refresh`. Input from drags,
 * buttons and the slider comes down to two steps: write a new target for the container, then
 * refresh. Targets may be written past the ends, since the refresh brings them back. Changes to
 * the items mark the layout dirty and, for single additions and removals, restart a countdown that
 * sorts them. `make` has to come first, because without its state the other operations do nothing
 * or return a neutral value.
 */
#include "framework/ui/scroll/scroll_panel_helper.h"

#include "framework/timer/game_timer.h"
#include "framework/ui/gesture/gesture_helper.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/scroll/scroll_panel_view.h"
#include "framework/ui/scroll/slider_bar_helper.h"
#include "runtime/display/display_object_container.h"
#include "runtime/display/movie_clip.h"

#include <algorithm>
#include <cmath>

namespace hovrel {
namespace {

// Key of the container property that holds the `Fling`. It is read back as
// `std::shared_ptr<Fling>`, so it has to be stored as exactly that type.
constexpr const char* FLING = "inertia";
constexpr const char* SCROLL_PANEL = "scrollPanel";

using View = ScrollPanelView;

// A running fling, kept with the container: its timer and the step it adds.
struct Fling {
    std::unique_ptr<GameTimer> timer;
    // Distance added to the target at the next tick, shrinking with each one.
    double step = 0;
};

// Stops the timer but keeps the `Fling` on the container, so the next release can use it again. A
// container that was never flung has no such property, hence the null checks.
void stopFling(const View& view) {
    auto* fling = view.container()->propertyAs<std::shared_ptr<Fling>>(FLING);
    if (fling != nullptr && *fling && (*fling)->timer) (*fling)->timer->stop();
}

// Starts a fling or takes over the one the container already has, so that one container never runs
// two timers that both move its target.
void startFling(const View& view, double step) {
    auto* kept = view.container()->propertyAs<std::shared_ptr<Fling>>(FLING);
    std::shared_ptr<Fling> fling = kept != nullptr && *kept ? *kept : std::make_shared<Fling>();
    if (!fling->timer) {
        // Both captures are weak because the panel owns the container, the container owns the
        // fling and the fling owns this timer. A strong capture would close that ring and keep
        // them all alive.
        const std::weak_ptr<rt::DisplayObjectContainer> weakPanel = view.panel();
        const std::weak_ptr<Fling> weakFling = fling;
        fling->timer = std::make_unique<GameTimer>(ScrollPanelHelper::FLING_PERIOD_MS, [weakPanel, weakFling](double) {
            auto panel = weakPanel.lock();
            auto self = weakFling.lock();
            auto list = View::of(panel);
            if (!self || !list) return false;
            list->moveTarget(self->step);
            list->refresh();
            // The decay follows the move, so the full release step is applied once. A horizontal
            // step of 10 moves by 10, 7, 4.9 and so on; after the seventh tick it is about 0.82,
            // and the callback returns false because it is no longer above 1.
            self->step *= list->horizontal() ? ScrollPanelHelper::FLING_DECAY_H : ScrollPanelHelper::FLING_DECAY_V;
            return std::abs(self->step) > 1;
        });
        // The container's property is the lasting owner. Without it the fling would die when this
        // function returns and the timer with it.
        view.container()->setProperty(FLING, fling);
    }
    fling->step = step;
    fling->timer->start();
}

// Follows the finger during a drag. A fling still running is stopped first, or its ticks would add
// to the finger's own movement.
void onDragStep(const std::weak_ptr<rt::DisplayObjectContainer>& weakPanel, double step) {
    auto list = View::of(weakPanel.lock());
    if (!list) return;
    stopFling(*list);
    list->moveTarget(step);
    list->refresh();
}

// Ends a drag in one of three ways: snap to a page, snap to an item, or fling. The page effect
// wins when both snapping effects are enabled.
void onRelease(const std::weak_ptr<rt::DisplayObjectContainer>& weakPanel, double step) {
    auto panel = weakPanel.lock();
    auto list = View::of(panel);
    if (!list) return;
    stopFling(*list);
    const ScrollPanelState& state = list->state();
    if (state.effectPage) {
        // The last step counts before the page is chosen. With a mask of 200, 90 scrolled and a
        // step of -20, the distance becomes 110 and page 1 is nearest; without the step it would
        // be page 0.
        list->moveTarget(step);
        ScrollPanelHelper::scrollPage(panel, ScrollPanelHelper::getCurPage(panel));
    } else if (state.effectItem) {
        // An empty list has no item to snap to and stays where it is.
        if (state.items.empty()) return;
        list->moveTarget(step);
        ScrollPanelHelper::scrollItem(panel, ScrollPanelHelper::getCurItem(panel));
    } else {
        startFling(*list, step);
    }
}

void registerDrag(const ScrollPanelHelper::Panel& panel, int type) {
    auto container = panel->getChildByName("container");
    if (!container) return;
    // The gesture callbacks hold the panel weakly and look its list up at each call, so they do
    // not prolong its life and do nothing once it is gone.
    const std::weak_ptr<rt::DisplayObjectContainer> weakPanel = panel;
    auto step = [weakPanel](const std::shared_ptr<rt::DisplayObject>&, double v) { onDragStep(weakPanel, v); };
    auto release = [weakPanel](const std::shared_ptr<rt::DisplayObject>&, double v) { onRelease(weakPanel, v); };
    if (type == ScrollPanelHelper::SCROLL_TYPE_H) {
        GestureHelper::makeHFlip(container, step, release);
    } else if (type == ScrollPanelHelper::SCROLL_TYPE_V) {
        GestureHelper::makeVFlip(container, step, release);
    }
}

// The new target of a scroll button's tap, by the button's name.
struct ScrollButton {
    const char* name;
    void (*move)(const View& list);
};

// Scrolling on lowers the target, so the left and up buttons add a mask length and the right and
// down ones subtract it. The far end is origin plus mask less total: 0 + 200 - 500 = -300. None of
// the entries checks the range; the clamp in `refresh` does, so with a total of only 150 the
// result of 50 returns to 0.
constexpr ScrollButton SCROLL_BUTTONS[] = {
    {"btnScrollLeft", [](const View& l) { l.setTarget(l.targetX() + l.maskWidth(), l.targetY()); }},
    {"btnScrollRight", [](const View& l) { l.setTarget(l.targetX() - l.maskWidth(), l.targetY()); }},
    {"btnScrollEndLeft", [](const View& l) { l.setTarget(l.state().originX, l.targetY()); }},
    {"btnScrollEndRight",
     [](const View& l) { l.setTarget(l.state().originX + l.maskWidth() - l.state().totalWidth, l.targetY()); }},
    {"btnScrollUp", [](const View& l) { l.setTarget(l.targetX(), l.targetY() + l.maskHeight()); }},
    {"btnScrollDown", [](const View& l) { l.setTarget(l.targetX(), l.targetY() - l.maskHeight()); }},
    {"btnScrollEndUp", [](const View& l) { l.setTarget(l.targetX(), l.state().originY); }},
    {"btnScrollEndDown",
     [](const View& l) { l.setTarget(l.targetX(), l.state().originY + l.maskHeight() - l.state().totalHeight); }},
};

void makeScrollButtons(const ScrollPanelHelper::Panel& panel) {
    for (const ScrollButton& button : SCROLL_BUTTONS) {
        auto clip = panel->getChildAs<rt::MovieClip>(button.name);
        if (!clip) continue;
        const auto move = button.move;
        ButtonHelper::make(clip, "", [move](const std::shared_ptr<rt::MovieClip>& tapped) {
            // The tapped clip leads back to its list through a weak reference stored on it, so the
            // button does not keep the panel that contains it alive.
            const auto* owner = tapped->propertyAs<std::weak_ptr<rt::DisplayObjectContainer>>(SCROLL_PANEL);
            auto list = owner == nullptr ? std::nullopt : View::of(owner->lock());
            if (!list) return;
            move(*list);
            list->refresh();
        });
        clip->setProperty(SCROLL_PANEL, std::weak_ptr<rt::DisplayObjectContainer>(panel));
    }
}

void makeSlider(const ScrollPanelHelper::Panel& panel, int type) {
    auto sliderBar = panel->getChildAs<rt::DisplayObjectContainer>("sliderBar");
    if (!sliderBar) return;
    const int sliderType =
        type == ScrollPanelHelper::SCROLL_TYPE_H ? SliderBarHelper::SLIDER_TYPE_H : SliderBarHelper::SLIDER_TYPE_V;
    const std::weak_ptr<rt::DisplayObjectContainer> weakPanel = panel;
    SliderBarHelper::make(sliderBar, sliderType, [weakPanel](double p) {
        auto list = View::of(weakPanel.lock());
        if (!list) return;
        // `p` is the fraction of the hidden length to scroll away. With origin 0, total 500 and
        // mask 200, a `p` of 0.5 gives a target of -150. `placeSlider` in the view does the
        // reverse.
        list->setTarget(list->origin() - (list->total() - list->maskLength()) * p);
        list->refresh();
    });
}

// Restarts the list's sort-and-layout countdown, making the timer at first use.
void restartSortTimer(const View& list) {
    ScrollPanelState& state = list.state();
    if (!state.scrollHelperTimer) {
        // The state owns the timer and the panel owns the state, so the callback holds the panel
        // weakly to avoid a cycle.
        const std::weak_ptr<rt::DisplayObjectContainer> weakPanel = list.panel();
        state.scrollHelperTimer = std::make_unique<GameTimer>(ScrollPanelHelper::SORT_DELAY_MS, [weakPanel](double) {
            if (auto fired = View::of(weakPanel.lock())) {
                // Sorting changes which item an index stands for, so the stored edges no longer
                // fit. The layout must be marked dirty before the refresh, or the items would keep
                // their old places.
                fired->state().sortKeys.sort(fired->state().items);
                fired->state().layoutDirty = true;
                fired->refresh();
            }
            return false;
        });
    }
    state.scrollHelperTimer->start();
}

// Sums the lengths of the items before `idx` from the origin, in whole units:
// each partial result is truncated toward zero.
double leadingEdgeOf(const View& list, int idx) {
    double position = std::trunc(list.origin());
    // Truncating at each step matters: from 0, two items of 50.5 give -50 and then -100, whereas
    // truncating only the sum would give -101. `getCurItem` steps the same way, so both agree on
    // where an item begins. `idx` may not exceed the item count.
    for (int i = 0; i < idx; ++i) position = std::trunc(position - list.lengthOf(*list.state().items[i]));
    return position;
}

}  // namespace

void ScrollPanelHelper::make(const Panel& panel, int type, int row, int col, std::vector<std::string> sortField,
                             std::optional<int> sortOptions, ItemCallback onActive, ItemCallback onDeactive) {
    if (!panel) return;
    auto state = std::make_shared<ScrollPanelState>();
    state->scrollType = type;
    state->scrollRow = row;
    state->scrollCol = col;
    state->sortKeys = ItemSortKeys(std::move(sortField), sortOptions);
    state->onActive = std::move(onActive);
    state->onDeactive = std::move(onDeactive);
    if (auto container = panel->getChildByName("container")) {
        // Wherever the container stands now becomes the origin, so it must be in its resting place
        // before this call. The target starts out equal to it, which makes the scrolled distance
        // 0.
        state->originX = container->x();
        state->originY = container->y();
        container->setProperty(View::TARGET_X, container->x());
        container->setProperty(View::TARGET_Y, container->y());
    }
    // `View::of` finds the list by this property and reads it as a shared pointer to the state.
    panel->setProperty(ScrollPanelState::PROPERTY, state);
    registerDrag(panel, type);
    makeScrollButtons(panel);
    makeSlider(panel, type);
}

void ScrollPanelHelper::enableScrollEffect(const Panel& panel) {
    if (auto list = View::of(panel)) list->state().effectScroll = true;
}

void ScrollPanelHelper::enablePageEffect(const Panel& panel, IndexCallback cb) {
    if (auto list = View::of(panel)) {
        list->state().effectPage = true;
        list->state().cbPage = std::move(cb);
    }
}

void ScrollPanelHelper::enableItemEffect(const Panel& panel, IndexCallback cb) {
    if (auto list = View::of(panel)) {
        list->state().effectItem = true;
        list->state().cbItem = std::move(cb);
    }
}

void ScrollPanelHelper::travselItems(const Panel& panel, const ItemCallback& cb) {
    auto list = View::of(panel);
    if (!list || !cb) return;
    // The loop runs over a copy, so `cb` may add or remove items without invalidating it. An item
    // removed meanwhile is still visited.
    const std::vector<Item> items = list->state().items;
    for (const auto& item : items) cb(item);
}

ScrollPanelHelper::Item ScrollPanelHelper::getItem(const Panel& panel, int idx) {
    auto list = View::of(panel);
    if (!list || idx < 0 || idx >= static_cast<int>(list->state().items.size())) return nullptr;
    return list->state().items[static_cast<std::size_t>(idx)];
}

int ScrollPanelHelper::getItemIdx(const Panel& panel, const Item& item) {
    auto list = View::of(panel);
    if (!list) return -1;
    const auto& items = list->state().items;
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void ScrollPanelHelper::addItem(const Panel& panel, const Item& item) {
    auto list = View::of(panel);
    if (!list || !item) return;
    ScrollPanelState& state = list->state();
    // The set decides whether the item is new. A duplicate leaves the list as it is but still
    // restarts the countdown.
    if (state.members.insert(item.get()).second) {
        state.items.push_back(item);
        // Marked at once and not only when the timer fires: a drag may refresh the list earlier,
        // and the new item has no stored edges yet. It then shows at the end until the sort.
        state.layoutDirty = true;
    }
    restartSortTimer(*list);
}

void ScrollPanelHelper::removeItem(const Panel& panel, const Item& item) {
    auto list = View::of(panel);
    if (!list || !item) return;
    ScrollPanelState& state = list->state();
    if (state.members.erase(item.get()) != 0) {
        // The search needs no check for a miss, because `items` and `members` hold the same items.
        // Keep the two in step in every change.
        state.items.erase(std::find(state.items.begin(), state.items.end(), item));
        state.layoutDirty = true;
        if (item->parent() == list->container().get()) list->container()->removeChild(item);
    }
    restartSortTimer(*list);
}

void ScrollPanelHelper::clear(const Panel& panel, const ItemCallback& cb) {
    auto list = View::of(panel);
    if (!list) return;
    // `cb` sees the list still full and its clips still attached; detaching starts after the last
    // call. The copy also keeps the items alive once the list is emptied.
    const std::vector<Item> items = list->state().items;
    if (cb) {
        for (const auto& item : items) cb(item);
    }
    for (const auto& item : items) {
        if (item->parent() == list->container().get()) list->container()->removeChild(item);
    }
    list->state().items.clear();
    list->state().members.clear();
    list->state().layoutDirty = true;
    // With nothing left the total is 0, so the clamp puts the target back at the origin.
    list->refresh();
}

void ScrollPanelHelper::fixHeight(const Panel& panel, double offset) {
    auto list = View::of(panel);
    if (!list) return;
    // The screen's bottom edge is converted to the panel's coordinates, in which the mask's `y` is
    // given. A bottom of 600, a mask at 80 and an offset of -20 make a height of 500.
    const rt::Point bottom = panel->globalToLocal({0, PanelManager::singleton()->screenHeight()});
    list->mask()->setHeight(bottom.y - list->mask()->y() + offset);
    list->refresh();
}

void ScrollPanelHelper::scrollItem(const Panel& panel, int idx) {
    auto list = View::of(panel);
    if (!list || list->state().items.empty()) return;
    // `getCurItem` may return the item count, which becomes the last index here. The check for an
    // empty list has to come first, since `std::clamp` requires its upper bound not to be below
    // the lower one.
    idx = std::clamp(idx, 0, static_cast<int>(list->state().items.size()) - 1);
    if (list->state().cbItem) {
        // Called through a copy, so the callback may replace `cbItem` while it runs.
        const IndexCallback cb = list->state().cbItem;
        cb(idx);
    }
    list->setTarget(leadingEdgeOf(*list, idx));
    list->refresh();
}

void ScrollPanelHelper::scrollPage(const Panel& panel, int page) {
    auto list = View::of(panel);
    if (!list) return;
    page = std::max(page, 0);
    if (list->state().cbPage) {
        const IndexCallback cb = list->state().cbPage;
        cb(page);
    }
    // Only the lower bound of `page` is enforced above. A page beyond the content is stopped by
    // the clamp in `refresh`, after the callback has been told the number.
    list->setTarget(list->origin() - list->maskLength() * page);
    list->refresh();
}

void ScrollPanelHelper::scrollNextPage(const Panel& panel, bool) { scrollPage(panel, getCurPage(panel) + 1); }

void ScrollPanelHelper::scrollLoop(const Panel& panel) {
    auto list = View::of(panel);
    if (!list || list->state().items.empty()) return;
    // Forces every item to be placed anew, which a plain refresh skips. This is what picks up
    // items whose size has changed.
    list->state().layoutDirty = true;
    list->refresh();
}

int ScrollPanelHelper::getMaxPage(const Panel& panel) {
    auto list = View::of(panel);
    if (!list || !(list->maskLength() > 0)) return 0;
    // A partly filled last page counts as a whole one: a total of 500 with a mask of 200 gives 3.
    return static_cast<int>(std::ceil(list->total() / list->maskLength()));
}

int ScrollPanelHelper::getCurPage(const Panel& panel) {
    auto list = View::of(panel);
    if (!list || !(list->maskLength() > 0)) return 0;
    return static_cast<int>(std::floor(std::abs(list->scrolled()) / list->maskLength() + 0.5));
}

int ScrollPanelHelper::getCurItem(const Panel& panel) {
    auto list = View::of(panel);
    if (!list) return 0;
    const auto& items = list->state().items;
    double position = std::trunc(list->origin());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const double length = list->lengthOf(*items[i]);
        position = std::trunc(position - length);
        // `position` is already the item's far edge, so adding half the length gives its middle.
        // With items of 100 from origin 0, a target of -40 is above -50 and yields item 0, while
        // -60 is not and goes on to item 1, whose middle is -150.
        if (list->target() > position + length / 2) return static_cast<int>(i);
    }
    return static_cast<int>(items.size());
}

}  // namespace hovrel
