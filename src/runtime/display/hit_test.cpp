/*
 * Walks the display tree downwards, visiting children last to first so that the topmost is tried
 * first, and combines placements on the way so that a leaf tests the point in its own coordinates.
 * One walk asks only whether something is drawn at the point; the other chooses the node a press
 * reaches and uses the first for children that cannot be targets themselves.
 */
#include "runtime/display/hit_test.h"

#include "runtime/display/display_object_container.h"

namespace rt {
namespace {

bool excluded(const DisplayObject& node, Point global) {
    if (!node.visible() || node.isMask()) return true;
    // A mask counts by its bounding box here, not by its exact shape.
    return node.mask() && !node.mask()->getBounds(nullptr).contains(global);
}

bool drawsAtFrom(const DisplayObject& node, const Transform& parentToGlobal, Point global) {
    if (excluded(node, global)) return false;
    const Transform toGlobal = parentToGlobal.after(node.localTransform());
    // A zero scale cannot be undone: unmap would divide by zero.
    if (!toGlobal.invertible()) return false;
    if (!node.isContainer()) return node.hitsContent(toGlobal.unmap(global));
    const auto& children = static_cast<const DisplayObjectContainer&>(node).children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (drawsAtFrom(**child, toGlobal, global)) return true;
    }
    return false;
}

std::shared_ptr<DisplayObject> targetFrom(const DisplayObject& node, const Transform& parentToGlobal, Point global) {
    if (excluded(node, global)) return nullptr;
    const Transform toGlobal = parentToGlobal.after(node.localTransform());
    if (!toGlobal.invertible()) return nullptr;
    // The tree is read as const but callers get a mutable node; shared_from_this needs the node to
    // be owned by a shared pointer.
    auto self = [&node] { return std::const_pointer_cast<DisplayObject>(node.shared_from_this()); };
    if (!node.isContainer()) {
        if (!node.isInteractive() || !node.mouseEnabled()) return nullptr;
        return node.hitsContent(toGlobal.unmap(global)) ? self() : nullptr;
    }
    const auto& container = static_cast<const DisplayObjectContainer&>(node);
    const auto& children = container.children();
    if (!container.mouseChildren()) {
        if (!container.mouseEnabled()) return nullptr;
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (drawsAtFrom(**child, toGlobal, global)) return self();
        }
        return nullptr;
    }
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->isInteractive()) {
            // If this child yields no target, the search goes on to the siblings beneath it, even
            // where the child draws.
            if (auto target = targetFrom(**child, toGlobal, global)) return target;
        } else if (container.mouseEnabled() && drawsAtFrom(**child, toGlobal, global)) {
            return self();
        }
    }
    return nullptr;
}

// The placement of `node`'s parent in the root's coordinates.
Transform parentTransform(const DisplayObject& node) {
    // Starting from the parent's placement lets the walk begin at any node, not just a root.
    return node.parent() == nullptr ? Transform{} : node.parent()->globalTransform();
}

}  // namespace

std::shared_ptr<DisplayObject> findPointerTarget(const DisplayObject& root, Point global) {
    return targetFrom(root, parentTransform(root), global);
}

bool drawsAt(const DisplayObject& node, Point global) { return drawsAtFrom(node, parentTransform(node), global); }

}  // namespace rt
