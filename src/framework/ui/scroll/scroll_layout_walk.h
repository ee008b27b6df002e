#pragma once

#include "framework/task/latest_task.h"
#include "framework/ui/scroll/serial_task.h"
#include "runtime/display/geometry.h"

#include <cstddef>
#include <memory>
#include <set>

namespace rt {
class MovieClip;
}

namespace hovrel {

class ScrollHandler;
class ScrollItemHandler;

// One layout of a ScrollHandler list: a walk over its items, one step per item
// through SerialTask, each step (and each clip it waits for) going through the
// layout's LatestTask token, so that a newer layout stops it at its next step.
// It places each item next to the one before, attaches the items that meet
// the view window and detaches the others, snaps to an item with the item
// effect, and stops at the first item past the window; a walk that reaches
// the end clamps the target. Then the container moves.
class ScrollLayoutWalk : public std::enable_shared_from_this<ScrollLayoutWalk> {
public:
    static void start(const std::shared_ptr<ScrollHandler>& list, LatestToken token);

private:
    ScrollLayoutWalk(const std::shared_ptr<ScrollHandler>& list, LatestToken token);

    void step(const SerialTask::Next& next);
    void place(const std::shared_ptr<ScrollItemHandler>& item, const std::shared_ptr<rt::MovieClip>& clip,
               const SerialTask::Next& next);
    void advance(const ScrollHandler& list, double width, double height);
    void snap(ScrollHandler& list, double width, double height);
    void computeWindow(const ScrollHandler& list);
    void finish(ScrollHandler& list);
    void detachOthers(ScrollHandler& list) const;

    std::weak_ptr<ScrollHandler> _list;
    LatestToken _token;
    rt::Rect _window;
    double _x = 0;
    double _y = 0;
    double _totalWidth = 0;
    double _totalHeight = 0;
    int _inLine = 0;
    std::size_t _index = 0;
    bool _hit = false;
    bool _snapped = false;
    double _snapPosition = 0;
    std::set<const ScrollItemHandler*> _hitItems;
};

}  // namespace hovrel
