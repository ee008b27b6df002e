#pragma once

#include "runtime/display/display_object.h"
#include "runtime/display/graphics.h"

namespace rt {

// A node that shows vector drawing. Its presses go to its container.
class Shape : public DisplayObject {
public:
    Shape();

    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    bool isInteractive() const override { return false; }
    bool hitsContent(Point local) const override { return _graphics.contains(local); }

protected:
    Rect contentBounds(const Transform& toSpace) const override;

private:
    Graphics _graphics;
};

}  // namespace rt
