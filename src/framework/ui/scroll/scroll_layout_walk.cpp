#include "framework/ui/scroll/scroll_layout_walk.h"

#include "framework/ui/scroll/scroll_handler.h"
#include "framework/ui/scroll/scroll_item_handler.h"
#include "runtime/display/display_object_container.h"
#include "runtime/display/movie_clip.h"

#include <algorithm>
#include <cmath>

namespace hovrel {
namespace {

void attach(ScrollItemHandler& item, rt::DisplayObjectContainer& container, const std::shared_ptr<rt::MovieClip>& clip) {
    item.onActive();
    container.addChild(clip);
    item.onActived();
}

void detach(ScrollItemHandler& item, rt::DisplayObjectContainer& container, const std::shared_ptr<rt::MovieClip>& clip) {
    container.removeChild(clip);
    item.onDeactive();
}

// Clamps one axis at the end of a walk: the content's far end may not fall
// short of the window's, and then the target may not pass the origin.
double clampAtEnd(double target, double origin, double total, double mask, bool backward) {
    if (backward) {
        if (target - total > origin - mask) target = origin - mask + total;
        if (target < origin) target = origin;
    } else {
        if (target + total < origin + mask) target = origin + mask - total;
        if (target > origin) target = origin;
    }
    return target;
}

}  // namespace

void ScrollLayoutWalk::start(const std::shared_ptr<ScrollHandler>& list, LatestToken token) {
    std::shared_ptr<ScrollLayoutWalk> walk(new ScrollLayoutWalk(list, std::move(token)));
    SerialTask::make(LatestTask::make(walk->_token, [walk](const SerialTask::Next& next) { walk->step(next); }));
}

ScrollLayoutWalk::ScrollLayoutWalk(const std::shared_ptr<ScrollHandler>& list, LatestToken token)
    : _list(list), _token(std::move(token)), _snapPosition(list->axisOrigin()) {
    computeWindow(*list);
    list->_isScrollEnd = false;
}

void ScrollLayoutWalk::computeWindow(const ScrollHandler& list) {
    _window = list._directionKind.viewWindow(list._originX - list._distX, list._originY - list._distY, list.maskWidth(),
                                             list.maskHeight());
}

void ScrollLayoutWalk::step(const SerialTask::Next& next) {
    auto list = _list.lock();
    if (!list) return;
    if (_index >= list->_items.size()) {
        finish(*list);
        return;
    }
    const std::shared_ptr<ScrollItemHandler> item = list->_items[_index];
    const auto self = shared_from_this();
    item->getItemSurface(LatestTask::make(
        _token, [self, item, next](const std::shared_ptr<rt::MovieClip>& clip) { self->place(item, clip, next); }));
}

void ScrollLayoutWalk::place(const std::shared_ptr<ScrollItemHandler>& item, const std::shared_ptr<rt::MovieClip>& clip,
                             const SerialTask::Next& next) {
    auto list = _list.lock();
    auto container = list ? list->container() : nullptr;
    if (!container) return;
    clip->setPosition(_x, _y);
    const double width = clip->width();
    const double height = clip->height();
    _totalWidth = std::max(_totalWidth, std::abs(_x) + width);
    _totalHeight = std::max(_totalHeight, std::abs(_y) + height);
    const rt::Rect bounds = list->_directionKind.itemRect(_x, _y, width, height);
    advance(*list, width, height);
    if (list->_effectItem && !_snapped) snap(*list, width, height);

    const bool inContainer = clip->parent() == container.get();
    if (!_window.intersected(bounds).isEmpty()) {
        if (!inContainer) attach(*item, *container, clip);
        _hit = true;
        _hitItems.insert(item.get());
    } else {
        if (inContainer) detach(*item, *container, clip);
        if (_hit) {
            // The first item past the window: nothing further on is built or moved.
            detachOthers(*list);
            list->moveContainer();
            return;
        }
    }
    ++_index;
    next();
}

// Each item stands next to the one before at that one's own size; after a
// full line the point returns to the line's start and moves on by the size
// of the item that closed the line.
void ScrollLayoutWalk::advance(const ScrollHandler& list, double width, double height) {
    const bool closesLine = ++_inLine >= list.perLine();
    if (closesLine) _inLine = 0;
    const double sign = list._directionKind.backward() ? -1 : 1;
    if (list._directionKind.vertical()) {
        _x += sign * width;
        if (closesLine) {
            _x = 0;
            _y += sign * height;
        }
    } else {
        _y += sign * height;
        if (closesLine) {
            _y = 0;
            _x += sign * width;
        }
    }
}

// The first item whose middle lies ahead of the target becomes current: the
// target moves so that the item's leading edge rests at the origin, and the
// window follows the new target.
void ScrollLayoutWalk::snap(ScrollHandler& list, double width, double height) {
    const double length = list._directionKind.vertical() ? height : width;
    double& target = list.axisTarget();
    if (list._directionKind.backward()) {
        _snapPosition += length;
        if (!(target < _snapPosition - length / 2)) return;
        target = _snapPosition - length;
    } else {
        _snapPosition -= length;
        if (!(target > _snapPosition + length / 2)) return;
        target = _snapPosition + length;
    }
    _snapped = true;
    computeWindow(list);
}

void ScrollLayoutWalk::finish(ScrollHandler& list) {
    list._isScrollEnd = true;
    const bool backward = list._directionKind.backward();
    list._distX = clampAtEnd(list._distX, list._originX, _totalWidth, list.maskWidth(), backward);
    list._distY = clampAtEnd(list._distY, list._originY, _totalHeight, list.maskHeight(), backward);
    list.moveContainer();
}

void ScrollLayoutWalk::detachOthers(ScrollHandler& list) const {
    auto container = list.container();
    const auto items = list._items;
    for (const auto& item : items) {
        auto clip = item->getSurface();
        if (_hitItems.contains(item.get()) || !item->isActived() || !clip || clip->parent() != container.get()) continue;
        detach(*item, *container, clip);
    }
}

}  // namespace hovrel
