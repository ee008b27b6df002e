#pragma once

#include "runtime/display/display_object.h"

#include <memory>

namespace rt {

// The node that a press at `global` (in the coordinates of `root`, the root of
// its tree) reaches: the topmost node drawn there, skipping invisible nodes,
// masks and points outside a node's mask, whatever its alpha. A shape or bitmap
// counts as its container's drawing. A node that is not mouse-enabled lets the
// press through to what lies beneath; a container without mouseChildren is hit
// as one whole. nullptr when nothing is hit.
std::shared_ptr<DisplayObject> findPointerTarget(const DisplayObject& root, Point global);

// Whether anything that `node` or its descendants draw covers `global`, with
// the same visibility and mask rules.
bool drawsAt(const DisplayObject& node, Point global);

}  // namespace rt
