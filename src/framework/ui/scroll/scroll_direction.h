#pragma once

#include "runtime/display/geometry.h"

#include <string>
#include <string_view>

namespace hovrel {

// Where a ScrollHandler list's content grows from its origin: toward positive
// y ("down"), negative y ("up"), positive x ("right") or negative x ("left").
// In "down" and "right" lists an item's place is its top-left corner, in "up"
// and "left" lists its bottom-right corner.
class ScrollDirection {
public:
    enum class Kind { Down, Up, Left, Right };

    // An unknown text counts as "down".
    explicit ScrollDirection(std::string_view text);

    Kind kind() const { return _kind; }
    bool vertical() const { return _kind == Kind::Down || _kind == Kind::Up; }
    // Content grows toward negative coordinates ("up" and "left").
    bool backward() const { return _kind == Kind::Up || _kind == Kind::Left; }

    // The window in which items are attached, in the container's coordinates,
    // from the scrolled distance and the mask's size: the visible mask with one
    // mask length added before it and one after it along the axis.
    rt::Rect viewWindow(double viewX, double viewY, double maskWidth, double maskHeight) const;
    // The rectangle of an item placed at (x, y).
    rt::Rect itemRect(double x, double y, double width, double height) const;

private:
    Kind _kind;
};

}  // namespace hovrel
