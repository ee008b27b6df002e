/*
 * Passes each change of the drawing on as an invalidation of its node.
 */
#include "runtime/display/shape.h"

namespace rt {

Shape::Shape() {
    _graphics.setChangeHandler([this] { invalidate(); });
}

Rect Shape::contentBounds(const Transform& toSpace) const {
    if (_graphics.empty()) return {};
    return toSpace.map(_graphics.bounds());
}

}  // namespace rt
