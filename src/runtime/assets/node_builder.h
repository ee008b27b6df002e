#pragma once

#include "runtime/assets/node_spec.h"
#include "runtime/display/display_object.h"

#include <memory>

namespace rt {

// Builds a fresh display tree from a compiled node: clips are MovieClips on
// frame 1, shapes draw their figures, text fields and bitmaps as specified.
std::shared_ptr<DisplayObject> buildNode(const NodeSpec& nodeSpec);

}  // namespace rt
