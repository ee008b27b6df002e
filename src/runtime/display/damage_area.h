#pragma once

#include "runtime/display/geometry.h"

#include <optional>

namespace rt {

class DisplayObject;
class Stage;

// Where a change of the display tree shows on the stage. A change of a node
// can alter only what the node and its descendants draw, and what the filters
// of its ancestors draw around that; the exceptions lead to another node or
// to the whole stage, as `targetOf` says.
class DamageArea {
public:
    struct Target {
        // The stage the changed node is on (nullptr: none, so nothing shows).
        Stage* stage = nullptr;
        // The node whose drawn area holds all that the change can alter; nullptr
        // on a stage when no node's does, so that the whole stage must be drawn.
        const DisplayObject* node = nullptr;
    };

    // The changed node itself, or its outermost ancestor with a filter that is
    // not local (which draws over the whole of its bounds); the whole stage
    // for the stage itself and for a mask or what lies inside one (its users
    // may lie anywhere).
    static Target targetOf(const DisplayObject& changed);

    // Where `node`, on a stage, draws now in stage coordinates: what it and its
    // descendants draw, within their masks, with what its own filters and those
    // of its ancestors draw beyond it, clipped by its ancestors' masks; empty
    // when nothing of it is drawn. std::nullopt when that does not hold all it
    // changes: a mask inside it serves a node outside it.
    static std::optional<Rect> of(const DisplayObject& node);

private:
    friend class DamageWalk;
    // The unclipped bounds of what the node draws itself, mapped to the stage.
    static Rect contentOf(const DisplayObject& node, const Transform& toStage);
};

}  // namespace rt
