#pragma once

#include "runtime/display/geometry.h"

namespace rt {
class DisplayObject;
}

namespace hovrel {

// A point of the screen (the stage, as large as PanelManager's screen) in the
// coordinates of `node`'s parent (the stage's own without a parent).
rt::Point screenPointInParent(const rt::DisplayObject& node, rt::Point screenPoint);

// Moves `node` so that the edge that `align` names (one of PanelManager's
// ALIGN_LEFT, ALIGN_RIGHT, ALIGN_TOP, ALIGN_BOTTOM) of its bounds lies on the
// same edge of the screen plus `offset`. Other values leave it where it is.
void alignToScreenEdge(rt::DisplayObject& node, int align, double offset);

}  // namespace hovrel
