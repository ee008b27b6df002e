/*
 * Keeps an item list and a scroll target (_distX, _distY), and turns changes of either into a
 * deferred layout. Drags, flings, page jumps and item jumps only write the target and call
 * refresh. The layout then clamps the target and starts a ScrollLayoutWalk, which calls
 * moveContainer when it is done, so the container follows last. The origin is the fixed reference
 * for the clamps, the page number and the jumps.
 */
#include "framework/ui/scroll/scroll_handler.h"

#include "framework/task/latest_task.h"
#include "framework/task/unique_task.h"
#include "framework/timer/game_timer.h"
#include "framework/ui/gesture/gesture_helper.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/scroll/scroll_item_handler.h"
#include "framework/ui/scroll/scroll_layout_walk.h"
#include "framework/ui/scroll/serial_task.h"
#include "runtime/display/display_object_container.h"
#include "runtime/display/movie_clip.h"
#include "runtime/tween/tween.h"

#include <algorithm>
#include <cmath>

namespace hovrel {

ScrollHandler::ScrollHandler(std::string instance, std::string direction)
    : ComponentHandler(std::move(instance)), _direction(std::move(direction)), _directionKind(_direction) {}

ScrollHandler::~ScrollHandler() = default;

// Needs the list to be owned by a shared_ptr already, so it cannot be used during construction.
std::shared_ptr<ScrollHandler> ScrollHandler::self() {
    return std::static_pointer_cast<ScrollHandler>(shared_from_this());
}

// Null when the surface is not a MovieClip; the lookups below pass that on as null parts and a
// mask size of 0.
std::shared_ptr<rt::MovieClip> ScrollHandler::getSurface() const {
    return std::dynamic_pointer_cast<rt::MovieClip>(surface());
}

std::shared_ptr<rt::DisplayObjectContainer> ScrollHandler::container() const {
    auto clip = getSurface();
    return clip ? clip->getChildAs<rt::DisplayObjectContainer>("container") : nullptr;
}

std::shared_ptr<rt::DisplayObject> ScrollHandler::maskContainer() const {
    auto clip = getSurface();
    return clip ? clip->getChildByName("maskContainer") : nullptr;
}

double ScrollHandler::maskWidth() const {
    auto mask = maskContainer();
    return mask ? mask->width() : 0;
}

double ScrollHandler::maskHeight() const {
    auto mask = maskContainer();
    return mask ? mask->height() : 0;
}

// At least 1 whatever was set, because scrollItem takes a remainder by it.
int ScrollHandler::perLine() const { return std::max(1, _directionKind.vertical() ? _column : _row); }

// The geometry changes at once, but onLoaded picks the drag axis, so a switch between vertical and
// horizontal has to come before loading. No refresh is asked for here.
ScrollHandler& ScrollHandler::setDirection(std::string direction) {
    _direction = std::move(direction);
    _directionKind = ScrollDirection(_direction);
    return *this;
}

ScrollHandler& ScrollHandler::setColumn(int v) {
    _column = v;
    return *this;
}

ScrollHandler& ScrollHandler::setRow(int v) {
    _row = v;
    return *this;
}

ScrollHandler& ScrollHandler::enableOrder(int options) {
    _enableOrder = true;
    _options = options;
    return *this;
}

// Besides onRelease, the layout walk reads this flag, so a layout can move the target to an item's
// edge whatever asked for it.
ScrollHandler& ScrollHandler::enableItemEffect() {
    _effectItem = true;
    return *this;
}

ScrollHandler& ScrollHandler::enablePageEffect() {
    _effectPage = true;
    return *this;
}

ScrollHandler& ScrollHandler::enableScrollEffect() {
    _enableScroll = true;
    return *this;
}

// The stored value doubles as the switch: onActived stretches the mask only when it is not 0.
ScrollHandler& ScrollHandler::fixHeight(double offset) {
    // 0 means that the mask keeps its drawn height.
    _fixHeight = offset == 0 ? 1 : offset;
    return *this;
}

ScrollHandler& ScrollHandler::autoScrollEnd() {
    _autoScrollEnd = true;
    return *this;
}

void ScrollHandler::onLoaded() {
    ComponentHandler::onLoaded();
    auto holder = container();
    if (!holder) return;
    // Origin and target start out equal, which means nothing is scrolled.
    _originX = _distX = holder->x();
    _originY = _distY = holder->y();
    const std::weak_ptr<ComponentHandler> weak = weak_from_this();
    auto step = [weak](const std::shared_ptr<rt::DisplayObject>&, double v) {
        if (auto list = std::static_pointer_cast<ScrollHandler>(weak.lock())) list->onDragStep(v);
    };
    auto release = [weak](const std::shared_ptr<rt::DisplayObject>&, double v) {
        if (auto list = std::static_pointer_cast<ScrollHandler>(weak.lock())) list->onRelease(v);
    };
    if (_directionKind.vertical()) {
        GestureHelper::makeVFlip(holder, step, release);
    } else {
        GestureHelper::makeHFlip(holder, step, release);
    }
}

void ScrollHandler::onActived() {
    ComponentHandler::onActived();
    auto clip = getSurface();
    auto mask = maskContainer();
    if (_fixHeight != 0 && clip && mask) {
        // The screen's bottom is converted to the clip's coordinates, where the mask is placed. A
        // bottom at 900, a mask at y 100 and an offset of 20 give a height of 820.
        const rt::Point bottom = clip->globalToLocal({0, PanelManager::singleton()->screenHeight()});
        mask->setHeight(bottom.y - mask->y() + _fixHeight);
        // Content here hangs from the bottom-right corner, which the stretch has just moved. The
        // target is reset along with the origin, so the list returns to its start.
        if (_directionKind.backward()) {
            if (auto holder = container()) holder->setPosition(mask->x() + mask->width(), mask->y() + mask->height());
            _originX = _distX = mask->x() + mask->width();
            _originY = _distY = mask->y() + mask->height();
        }
    }
    refresh();
}

void ScrollHandler::addComponent(const std::shared_ptr<ComponentHandler>& component) {
    auto item = std::dynamic_pointer_cast<ScrollItemHandler>(component);
    if (!item || _instances.contains(item->instance())) return;
    _items.push_back(item);
    _instances.emplace(item->instance(), item);
    // scrollEnd asks for its own refresh once it has the item sizes it needs.
    if (_autoScrollEnd) {
        scrollEnd();
    } else {
        refresh();
    }
}

void ScrollHandler::removeComponent(const std::shared_ptr<ComponentHandler>& component) {
    if (!component) return;
    auto found = _instances.find(component->instance());
    // Another component that merely shares the name must not remove the registered item.
    if (found == _instances.end() || found->second != component) return;
    // The copy keeps the item alive after both containers have dropped it, for the detach and
    // onDeactive below.
    const std::shared_ptr<ScrollItemHandler> item = found->second;
    _instances.erase(found);
    std::erase(_items, item);
    if (auto clip = item->getSurface(); clip && clip->parent() != nullptr) clip->parent()->removeChild(clip);
    item->onDeactive();
    refresh();
}

std::shared_ptr<ComponentHandler> ScrollHandler::getComponent(std::string_view instance) const {
    auto found = _instances.find(instance);
    return found == _instances.end() ? nullptr : found->second;
}

std::shared_ptr<rt::DisplayObject> ScrollHandler::getInstanceSurface(std::string_view instance) const {
    auto found = _instances.find(instance);
    return found == _instances.end() ? nullptr : found->second->getSurface();
}

void ScrollHandler::clear() {
    // Iterates over a copy, since each removeComponent erases from _items.
    const auto items = _items;
    for (auto it = items.rbegin(); it != items.rend(); ++it) removeComponent(*it);
    refresh();
}

void ScrollHandler::refresh() {
    const std::weak_ptr<ComponentHandler> weak = weak_from_this();
    // The list's address is the key, so refreshes merge per list and not across lists.
    UniqueTask::make(TaskKey(static_cast<const void*>(this)), [weak] {
        if (auto list = std::static_pointer_cast<ScrollHandler>(weak.lock())) list->layout();
    });
}

void ScrollHandler::layout() {
    if (!container() || !maskContainer()) return;
    // Sorting must come before the walk starts, because the walk reads _items by index.
    if (_enableOrder) sortItems();
    LatestToken token = LatestTask::acquire(TaskKey(static_cast<const void*>(this)));
    // The target may not pass the origin toward the content's start.
    if (_directionKind.backward()) {
        _distX = std::max(_distX, _originX);
        _distY = std::max(_distY, _originY);
    } else {
        _distX = std::min(_distX, _originX);
        _distY = std::min(_distY, _originY);
    }
    // Only the start side can be clamped above. The far end depends on item sizes, which the walk
    // learns on its way and applies if it reaches the last item.
    ScrollLayoutWalk::start(self(), std::move(token));
}

// Reorders _items itself, so the indices taken by scrollItem are sorted positions. Descending
// order swaps the operands, which leaves equal keys equal and lets the stable sort keep their
// order.
void ScrollHandler::sortItems() {
    const bool numeric = SortOptions::numeric(_options);
    const bool descending = SortOptions::descending(_options);
    std::stable_sort(_items.begin(), _items.end(), [&](const auto& a, const auto& b) {
        if (numeric) return descending ? b->order() < a->order() : a->order() < b->order();
        // Compared as text, 10 comes before 9, because '1' is less than '9'.
        const std::string x = std::to_string(a->order());
        const std::string y = std::to_string(b->order());
        return descending ? y < x : x < y;
    });
}

void ScrollHandler::moveContainer() {
    auto holder = container();
    if (!holder) return;
    // While the tween runs, the container's place differs from the target; paging and layout
    // therefore read the target and not the container.
    if (_enableScroll) {
        rt::Tween::to(holder, {{rt::TweenProperty::X, _distX}, {rt::TweenProperty::Y, _distY}}, SCROLL_EFFECT_MS,
                      rt::Easing::QuintOut);
    } else {
        holder->setPosition(_distX, _distY);
    }
}

void ScrollHandler::stopFling() {
    if (_inertiaTimer) _inertiaTimer->stop();
}

void ScrollHandler::onDragStep(double step) {
    stopFling();
    axisTarget() += step;
    refresh();
}

// The page effect wins over the item effect, and without either the list flings. With the item
// effect the refresh is enough, as the walk does the snapping.
void ScrollHandler::onRelease(double step) {
    stopFling();
    if (_effectPage) {
        axisTarget() += step;
        scrollPage(currentPage());
    } else if (_effectItem) {
        axisTarget() += step;
        refresh();
    } else {
        // The timer is made once and reused: its callback reads the step from the member. It holds
        // the list weakly, since the list owns the timer and a strong pointer would form a cycle.
        if (!_inertiaTimer) {
            const std::weak_ptr<ComponentHandler> weak = weak_from_this();
            _inertiaTimer = std::make_unique<GameTimer>(FLING_PERIOD_MS, [weak](double) {
                auto list = std::static_pointer_cast<ScrollHandler>(weak.lock());
                if (!list) return false;
                list->axisTarget() += list->_inertiaStep;
                list->refresh();
                // A horizontal release of 20 moves the target by 20, 14, 9.8 and so on, until the
                // next step would be 1 or less.
                list->_inertiaStep *= list->_directionKind.vertical() ? FLING_DECAY_V : FLING_DECAY_H;
                return std::abs(list->_inertiaStep) > 1;
            });
        }
        _inertiaStep = step;
        _inertiaTimer->start();
    }
}

int ScrollHandler::currentPage() const {
    const double mask = maskLength();
    // Written as a negation so that a NaN length also gives page 0, as a mask of 0 does.
    if (!(mask > 0)) return 0;
    const double target = _directionKind.vertical() ? _distY : _distX;
    // Rounds to the nearest page on either side of the origin: with a mask of 200, a distance of
    // 290 gives page 1 and 300 gives page 2.
    return static_cast<int>(std::floor(std::abs(target - axisOrigin()) / mask + 0.5));
}

void ScrollHandler::scrollPage(int page) {
    page = std::max(page, 0);
    const double sign = _directionKind.backward() ? 1 : -1;
    // With origin 0 and a mask of 200, page 2 is -400 in a "down" list and 400 in an "up" list. A
    // page beyond the content is left for the walk to clamp.
    axisTarget() = axisOrigin() + sign * page * maskLength();
    refresh();
}

void ScrollHandler::scrollNextPage(bool loop) {
    // _isScrollEnd is cleared when a walk starts and set when it has gone through every item, so
    // it is false while a walk is under way.
    if (_isScrollEnd && loop) {
        scrollPage(0);
    } else {
        scrollPage(currentPage() + 1);
    }
}

void ScrollHandler::scrollLoop() {
    if (!_items.empty()) refresh();
}

ScrollHandler& ScrollHandler::scrollEnd() {
    // An empty list gives -1 here, which scrollItem ignores.
    scrollItem(static_cast<int>(_items.size()) - 1);
    return *this;
}

void ScrollHandler::scrollItem(int itemIdx) {
    // Must precede the clamp, whose upper bound would be -1 for an empty list.
    if (_items.empty()) return;
    itemIdx = std::clamp(itemIdx, 0, static_cast<int>(_items.size()) - 1);
    _items[static_cast<std::size_t>(itemIdx)]->onScrollItem(itemIdx);
    // The leading edge of the item: the origin moved by every line opened
    // before it, each line as long as the item that opens it.
    struct Walk {
        std::weak_ptr<ScrollHandler> list;
        std::vector<std::shared_ptr<ScrollItemHandler>> before;
        std::size_t index = 0;
        double distance = 0;
    };
    auto walk = std::make_shared<Walk>();
    walk->list = self();
    // A snapshot, so that items added, removed or sorted while clips are awaited do not shift the
    // indices.
    walk->before.assign(_items.begin(), _items.begin() + itemIdx);
    // Starts from the origin and not from the current target, so the jump is absolute.
    walk->distance = axisOrigin();
    SerialTask::make([walk](const SerialTask::Next& next) {
        auto list = walk->list.lock();
        if (!list) return;
        if (walk->index >= walk->before.size()) {
            list->axisTarget() = walk->distance;
            list->refresh();
            return;
        }
        // Advanced before next() or the clip request, so the following step sees the next item
        // even if the answer comes at once.
        const std::size_t index = walk->index++;
        if (index % static_cast<std::size_t>(list->perLine()) != 0) {
            next();
            return;
        }
        // This may make clips far outside the window. Until each awaited clip arrives the target
        // stays as it was.
        walk->before[index]->getItemSurface([walk, next](const std::shared_ptr<rt::MovieClip>& clip) {
            auto owner = walk->list.lock();
            if (!owner) return;
            const double length = owner->_directionKind.vertical() ? clip->height() : clip->width();
            walk->distance += owner->_directionKind.backward() ? length : -length;
            next();
        });
    });
}

}  // namespace hovrel
