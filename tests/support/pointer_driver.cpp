/*
 * Turns taps and drags into the stage's pointer down, move and up calls, and finds the point at
 * which a node is pressed.
 */
#include "support/pointer_driver.h"

#include <stdexcept>

namespace rt::testing {

void PointerDriver::tap(Point p) {
    press(p);
    release(p);
}

void PointerDriver::drag(Point from, Point to, int steps) {
    press(from);
    for (int step = 1; step <= steps; ++step) {
        // Dragging from x 0 to 100 in 4 steps moves to 25, 50, 75 and 100. With zero steps there
        // is no move, only press and release.
        const double t = double(step) / steps;
        move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    release(to);
}

Point PointerDriver::centreOf(const DisplayObject& node) const {
    if (node.stage() != &_stage) throw std::logic_error("PointerDriver: the node is not on the stage");
    const Rect bounds = node.getBounds(nullptr);
    if (bounds.isEmpty()) throw std::logic_error("PointerDriver: the node draws nothing to press");
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

}  // namespace rt::testing
