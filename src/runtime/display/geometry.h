#pragma once

#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

// An axis-aligned rectangle; a width or height of zero or less is empty.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0) || !(height > 0); }

    // Points on the left and top edges are inside, on the right and bottom edges outside.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    // The smallest rectangle holding both; an empty side is ignored.
    Rect united(const Rect& other) const {
        if (isEmpty()) return other;
        if (other.isEmpty()) return *this;
        const double l = std::min(x, other.x);
        const double t = std::min(y, other.y);
        return {l, t, std::max(right(), other.right()) - l, std::max(bottom(), other.bottom()) - t};
    }

    // The common part of both, empty when they do not overlap with a positive area.
    Rect intersected(const Rect& other) const {
        const double l = std::max(x, other.x);
        const double t = std::max(y, other.y);
        const double r = std::min(right(), other.right());
        const double b = std::min(bottom(), other.bottom());
        if (r <= l || b <= t) return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }

    Rect adjusted(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
};

// The placement of a node in its parent: a scale about the node's origin, then a
// translation. Display nodes do not rotate.
struct Transform {
    double scaleX = 1;
    double scaleY = 1;
    double dx = 0;
    double dy = 0;

    Point map(Point p) const { return {p.x * scaleX + dx, p.y * scaleY + dy}; }

    // A rectangle mapped through the transform (negative scales flip it back to a
    // positive width and height).
    Rect map(const Rect& r) const {
        const Point a = map(Point{r.x, r.y});
        const Point b = map(Point{r.right(), r.bottom()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    bool invertible() const { return scaleX != 0 && scaleY != 0; }

    // Only meaningful when invertible().
    Point unmap(Point p) const { return {(p.x - dx) / scaleX, (p.y - dy) / scaleY}; }

    // This transform applied after `inner`: first inner, then this.
    Transform after(const Transform& inner) const {
        return {scaleX * inner.scaleX, scaleY * inner.scaleY, scaleX * inner.dx + dx, scaleY * inner.dy + dy};
    }

    Transform inverse() const { return {1 / scaleX, 1 / scaleY, -dx / scaleX, -dy / scaleY}; }
};

}  // namespace rt
