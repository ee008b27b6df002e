#pragma once

#include "runtime/display/geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace rt {

struct FillStyle {
    std::uint32_t color = 0;  // 0xRRGGBB
    double alpha = 1;

    bool operator==(const FillStyle&) const = default;
};

struct LineStyle {
    double thickness = 1;
    std::uint32_t color = 0;
    double alpha = 1;

    bool operator==(const LineStyle&) const = default;
};

struct PathCommand {
    enum class Kind { MoveTo, LineTo, CurveTo };
    Kind kind = Kind::MoveTo;
    Point control;  // CurveTo only: the quadratic control point
    Point to;
};

// One drawn figure with the fill and line style current when it was drawn.
struct GraphicsItem {
    enum class Kind { Rect, RoundRect, Ellipse, Path };
    Kind kind = Kind::Rect;
    Rect rect;            // Rect, RoundRect, Ellipse: the figure's box
    double radiusX = 0;   // RoundRect: the corner radii
    double radiusY = 0;
    std::vector<PathCommand> path;  // Path
    std::optional<FillStyle> fill;
    std::optional<LineStyle> line;
};

// Vector drawing of a shape: fills, lines, rectangles, rounded rectangles,
// ellipses and paths of straight and quadratic segments. Each figure is
// painted on its own, in drawing order.
class Graphics {
public:
    void clear();
    void beginFill(std::uint32_t color, double alpha = 1);
    void endFill();
    // A thickness below zero turns lines off.
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);
    void noLine();

    void drawRect(double x, double y, double width, double height);
    // Corners of an ellipse ellipseWidth by ellipseHeight (ellipseHeight below zero: the same as ellipseWidth).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth, double ellipseHeight = -1);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double x, double y);

    const std::vector<GraphicsItem>& items() const { return _items; }
    bool empty() const { return _items.empty(); }
    // Bounds of everything drawn, lines included (kept until the next change).
    Rect bounds() const;
    // Whether a point lies on a filled figure (or within the bounds of a line).
    bool contains(Point p) const;
    // Grows at every change, for drawing caches.
    std::uint64_t version() const { return _version; }

    // Called before every change (the owning shape redraws).
    void setChangeHandler(std::function<void()> handler) { _onChange = std::move(handler); }

private:
    void addFigure(GraphicsItem item);
    GraphicsItem& openPath();
    void changing();

    std::vector<GraphicsItem> _items;
    std::optional<FillStyle> _fill;
    std::optional<LineStyle> _line;
    // Whether the last item is a path that further segments extend.
    bool _pathOpen = false;
    Point _pen;
    std::uint64_t _version = 0;
    std::function<void()> _onChange;
    mutable Rect _bounds;
    mutable std::optional<std::uint64_t> _boundsVersion;
};

}  // namespace rt
