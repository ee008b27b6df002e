#pragma once

#include "runtime/assets/node_blueprint.h"
#include "runtime/display/display_object.h"

#include <memory>

namespace rt {

// Builds a fresh display tree from a compiled node: clips are MovieClips on
// frame 1; shapes, text fields and bitmaps are made as their blueprints say.
std::shared_ptr<DisplayObject> buildNode(const NodeBlueprint& blueprint);

}  // namespace rt
