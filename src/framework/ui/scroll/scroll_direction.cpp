/*
 * Fixes the direction text as a kind once, then derives from that kind where the attach window and
 * an item's rectangle lie.
 */
#include "framework/ui/scroll/scroll_direction.h"

namespace hovrel {

ScrollDirection::ScrollDirection(std::string_view text) {
    if (text == "up") {
        _kind = Kind::Up;
    } else if (text == "left") {
        _kind = Kind::Left;
    } else if (text == "right") {
        _kind = Kind::Right;
    } else {
        _kind = Kind::Down;
    }
}

rt::Rect ScrollDirection::viewWindow(double viewX, double viewY, double maskWidth, double maskHeight) const {
    switch (_kind) {
        // With a 100 by 200 mask and nothing scrolled, x runs from -100 to 0 and y from -400 to
        // 200, around the visible -200 to 0.
        case Kind::Up: return {viewX - maskWidth, viewY - 2 * maskHeight, maskWidth, 3 * maskHeight};
        case Kind::Right: return {viewX - maskWidth, viewY, 3 * maskWidth, maskHeight};
        case Kind::Left: return {viewX - 2 * maskWidth, viewY - maskHeight, 3 * maskWidth, maskHeight};
        case Kind::Down: break;
    }
    return {viewX, viewY - maskHeight, maskWidth, 3 * maskHeight};
}

rt::Rect ScrollDirection::itemRect(double x, double y, double width, double height) const {
    if (backward()) return {x - width, y - height, width, height};
    return {x, y, width, height};
}

}  // namespace hovrel
