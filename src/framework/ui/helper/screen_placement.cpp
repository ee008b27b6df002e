/*
 * Converts screen points into the coordinates a node is positioned in, and uses them to align the
 * node with an edge of the screen.
 */
#include "framework/ui/helper/screen_placement.h"

#include "framework/ui/panel_manager.h"
#include "runtime/display/display_object_container.h"

namespace hovrel {

rt::Point screenPointInParent(const rt::DisplayObject& node, rt::Point screenPoint) {
    const rt::DisplayObject* parent = node.parent();
    return parent != nullptr ? parent->globalToLocal(screenPoint) : screenPoint;
}

void alignToScreenEdge(rt::DisplayObject& node, int align, double offset) {
    const auto& manager = PanelManager::singleton();
    // Bounds are taken in the parent's coordinates, like x, y and the converted corners, so they
    // can be subtracted. With y 10, bounds bottom 50, screen bottom 600 and offset -5, y becomes
    // 555 and the bottom lies at 595.
    const rt::Rect bounds = node.getBounds(node.parent());
    const rt::Point topLeft = screenPointInParent(node, {0, 0});
    const rt::Point bottomRight = screenPointInParent(node, {manager->screenWidth(), manager->screenHeight()});
    switch (align) {
        case PanelManager::ALIGN_BOTTOM: node.setY(node.y() + bottomRight.y + offset - bounds.bottom()); break;
        case PanelManager::ALIGN_TOP: node.setY(node.y() + topLeft.y + offset - bounds.top()); break;
        case PanelManager::ALIGN_RIGHT: node.setX(node.x() + bottomRight.x + offset - bounds.right()); break;
        case PanelManager::ALIGN_LEFT: node.setX(node.x() + topLeft.x + offset - bounds.left()); break;
        default: break;
    }
}

}  // namespace hovrel
