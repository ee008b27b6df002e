/*
 * Records drawing calls as a list of figures and answers bounds and hit queries from that list.
 * Fill and line are current state: a figure copies them when it is recorded, and with neither set
 * nothing is recorded. Successive segments gather in one path item until a style call, another
 * figure or a clear closes it. Recorded changes first go through changing(), which raises the
 * version that the cached bounds are checked against.
 */
#include "runtime/display/graphics.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// Hit tests see a curve as this many chords, so a point very near a curved edge can fall on the
// other side.
constexpr int CURVE_STEPS = 8;

Point quadraticAt(Point from, Point control, Point to, double t) {
    const double u = 1 - t;
    return {u * u * from.x + 2 * u * t * control.x + t * t * to.x, u * u * from.y + 2 * u * t * control.y + t * t * to.y};
}

// The path as closed polygons, curves flattened.
std::vector<std::vector<Point>> flatten(const std::vector<PathCommand>& path) {
    std::vector<std::vector<Point>> polygons;
    Point pen;
    for (const auto& command : path) {
        // Each MoveTo starts a new polygon; a path beginning with another command starts at the
        // default pen, (0, 0).
        if (command.kind == PathCommand::Kind::MoveTo || polygons.empty()) {
            polygons.push_back({command.kind == PathCommand::Kind::MoveTo ? command.to : pen});
        }
        if (command.kind == PathCommand::Kind::LineTo) {
            polygons.back().push_back(command.to);
        } else if (command.kind == PathCommand::Kind::CurveTo) {
            for (int step = 1; step <= CURVE_STEPS; ++step) {
                polygons.back().push_back(quadraticAt(pen, command.control, command.to, double(step) / CURVE_STEPS));
            }
        }
        // Updated only after the command is handled, because a curve needs the previous end point
        // as its start.
        pen = command.to;
    }
    return polygons;
}

// Even-odd rule over all polygons of the path.
bool polygonsContain(const std::vector<std::vector<Point>>& polygons, Point p) {
    bool inside = false;
    for (const auto& polygon : polygons) {
        // Starting j at the last point tests the closing edge too, so an open path is hit as if it
        // were closed.
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const Point a = polygon[i];
            const Point b = polygon[j];
            // Flips for each edge that crosses p's height to its right. For a = (0, 0), b = (10,
            // 10) and p = (2, 5) the crossing is at x = 5, and 2 < 5 flips. The strict comparison
            // on both ends counts a shared vertex once and skips horizontal edges, which keeps the
            // divisor from being zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
    }
    return inside;
}

bool ellipseContains(const Rect& box, Point p) {
    const double rx = box.width / 2;
    const double ry = box.height / 2;
    // A flat ellipse holds no point, and its zero radius must not reach the divisions below.
    if (rx <= 0 || ry <= 0) return false;
    const double nx = (p.x - (box.x + rx)) / rx;
    const double ny = (p.y - (box.y + ry)) / ry;
    return nx * nx + ny * ny <= 1;
}

bool roundRectContains(const GraphicsItem& item, Point p) {
    const Rect& r = item.rect;
    if (!r.contains(p)) return false;
    const double rx = item.radiusX;
    const double ry = item.radiusY;
    if (rx <= 0 || ry <= 0) return true;
    // Inside the rectangle but in a corner box: test against that corner's ellipse.
    const double cx = p.x < r.x + rx ? r.x + rx : (p.x > r.right() - rx ? r.right() - rx : p.x);
    // Between the corner boxes the centre takes p's own coordinate, so that term becomes 0. In a
    // 100 by 40 box at the origin with radii 10, p = (2, 2) gets the centre (10, 10) and 0.64 +
    // 0.64 = 1.28, which is outside.
    const double cy = p.y < r.y + ry ? r.y + ry : (p.y > r.bottom() - ry ? r.bottom() - ry : p.y);
    const double nx = (p.x - cx) / rx;
    const double ny = (p.y - cy) / ry;
    return nx * nx + ny * ny <= 1;
}

Rect figureBounds(const GraphicsItem& item) {
    Rect bounds = item.rect;
    if (item.kind == GraphicsItem::Kind::Path) {
        if (item.path.empty()) return {};
        double l = item.path.front().to.x, t = item.path.front().to.y, r = l, b = t;
        auto extend = [&](Point p) {
            l = std::min(l, p.x);
            t = std::min(t, p.y);
            r = std::max(r, p.x);
            b = std::max(b, p.y);
        };
        for (const auto& command : item.path) {
            extend(command.to);
            // A quadratic curve stays within the triangle of its end points and control point, so
            // the box may be too large but never cuts the curve.
            if (command.kind == PathCommand::Kind::CurveTo) extend(command.control);
        }
        bounds = {l, t, r - l, b - t};
    }
    if (item.line) {
        // A stroke spreads half its thickness to each side; thinner lines count as 1, so a
        // hairline still widens the box by 0.5.
        const double half = std::max(item.line->thickness, 1.0) / 2;
        bounds = {bounds.x - half, bounds.y - half, bounds.width + 2 * half, bounds.height + 2 * half};
    }
    return bounds;
}

bool figureContains(const GraphicsItem& item, Point p) {
    // Without a fill, a lined figure is hit anywhere in its widened box, its interior included.
    // With a fill, only the filled area counts and the line's width adds nothing.
    if (!item.fill) return item.line && figureBounds(item).contains(p);
    switch (item.kind) {
        case GraphicsItem::Kind::Rect: return item.rect.contains(p);
        case GraphicsItem::Kind::RoundRect: return roundRectContains(item, p);
        case GraphicsItem::Kind::Ellipse: return ellipseContains(item.rect, p);
        case GraphicsItem::Kind::Path: return polygonsContain(flatten(item.path), p);
    }
    return false;
}

}  // namespace

// Resets the styles and the pen as well as the figures, so a style must be set again before
// anything new is recorded.
void Graphics::clear() {
    changing();
    _items.clear();
    _fill.reset();
    _line.reset();
    _pathOpen = false;
    _pen = {};
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    // The recorded path keeps its old style; the next segment opens a new item at the pen.
    _pathOpen = false;
    _fill = FillStyle{color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)};
}

void Graphics::endFill() {
    _pathOpen = false;
    _fill.reset();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    _pathOpen = false;
    // Written as a negation so that NaN turns the line off too; a thickness of zero remains a
    // line.
    if (!(thickness >= 0)) {
        _line.reset();
        return;
    }
    _line = LineStyle{thickness, color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)};
}

void Graphics::noLine() { lineStyle(-1); }

void Graphics::addFigure(GraphicsItem item) {
    _pathOpen = false;
    if (!_fill && !_line) return;
    item.fill = _fill;
    item.line = _line;
    changing();
    _items.push_back(std::move(item));
}

void Graphics::drawRect(double x, double y, double width, double height) {
    GraphicsItem item;
    item.kind = GraphicsItem::Kind::Rect;
    item.rect = {x, y, width, height};
    addFigure(std::move(item));
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth, double ellipseHeight) {
    if (ellipseHeight < 0) ellipseHeight = ellipseWidth;
    GraphicsItem item;
    item.kind = GraphicsItem::Kind::RoundRect;
    item.rect = {x, y, width, height};
    // The arguments are full ellipse widths and heights, hence the halving. On a rectangle 20
    // wide, an ellipse width of 30 gives 15, cut to 10 so that opposite corners do not overlap.
    item.radiusX = std::clamp(ellipseWidth / 2, 0.0, std::abs(width) / 2);
    item.radiusY = std::clamp(ellipseHeight / 2, 0.0, std::abs(height) / 2);
    addFigure(std::move(item));
}

void Graphics::drawCircle(double x, double y, double radius) { drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius); }

void Graphics::drawEllipse(double x, double y, double width, double height) {
    GraphicsItem item;
    item.kind = GraphicsItem::Kind::Ellipse;
    item.rect = {x, y, width, height};
    addFigure(std::move(item));
}

// Returns the path being extended, first starting one at the pen if none is open. The reference
// holds only until _items grows again.
GraphicsItem& Graphics::openPath() {
    if (!_pathOpen) {
        GraphicsItem item;
        item.kind = GraphicsItem::Kind::Path;
        item.fill = _fill;
        item.line = _line;
        item.path.push_back({PathCommand::Kind::MoveTo, {}, _pen});
        _items.push_back(std::move(item));
        _pathOpen = true;
    }
    return _items.back();
}

void Graphics::moveTo(double x, double y) {
    _pen = {x, y};
    // With no open path only the pen moves; openPath() later records that position as the start.
    if (!_pathOpen) return;
    changing();
    _items.back().path.push_back({PathCommand::Kind::MoveTo, {}, _pen});
}

void Graphics::lineTo(double x, double y) {
    // Unstyled segments leave no item but still move the pen, so a later styled segment starts in
    // the right place.
    if (!_fill && !_line) {
        _pen = {x, y};
        return;
    }
    changing();
    openPath().path.push_back({PathCommand::Kind::LineTo, {}, {x, y}});
    // Must follow openPath(), which takes the old pen as the start of a new path.
    _pen = {x, y};
}

void Graphics::curveTo(double controlX, double controlY, double x, double y) {
    if (!_fill && !_line) {
        _pen = {x, y};
        return;
    }
    changing();
    openPath().path.push_back({PathCommand::Kind::CurveTo, {controlX, controlY}, {x, y}});
    _pen = {x, y};
}

Rect Graphics::bounds() const {
    // The cached version is unset at first, so the first call always computes.
    if (_boundsVersion == _version) return _bounds;
    Rect bounds;
    bool any = false;
    for (const auto& item : _items) {
        const Rect figure = figureBounds(item);
        // Lines of zero length still count; a figure may be flat (a hairline).
        if (!any) {
            bounds = figure;
            any = true;
            continue;
        }
        // Rect::united would ignore flat figures as empty, so the union is written out here.
        const double l = std::min(bounds.x, figure.x);
        const double t = std::min(bounds.y, figure.y);
        bounds = {l, t, std::max(bounds.right(), figure.right()) - l, std::max(bounds.bottom(), figure.bottom()) - t};
    }
    _bounds = bounds;
    _boundsVersion = _version;
    return bounds;
}

bool Graphics::contains(Point p) const {
    return std::any_of(_items.begin(), _items.end(), [p](const GraphicsItem& item) { return figureContains(item, p); });
}

void Graphics::changing() {
    ++_version;
    if (_onChange) _onChange();
}

}  // namespace rt
