#pragma once

#include "runtime/display/stage.h"

namespace rt::testing {

// Drives the stage's pointer as a finger would, at stage coordinates. Tapping a
// node presses and releases at the centre of its bounds on the stage, so that
// whatever covers that point takes the tap instead, as it would on a phone.
class PointerDriver {
public:
    explicit PointerDriver(Stage& stage) : _stage(stage) {}

    void press(Point p) { _stage.pointerDown(p); }
    void move(Point p) { _stage.pointerMove(p); }
    void release(Point p) { _stage.pointerUp(p); }
    void tap(Point p);
    // Presses at `from`, moves to `to` in `steps` even steps and releases there.
    void drag(Point from, Point to, int steps = 10);

    void press(const DisplayObject& node) { press(centreOf(node)); }
    void tap(const DisplayObject& node) { tap(centreOf(node)); }

    // The centre of the node's bounds in stage coordinates; throws
    // std::logic_error when the node is not on this stage or draws nothing.
    Point centreOf(const DisplayObject& node) const;

private:
    Stage& _stage;
};

}  // namespace rt::testing
