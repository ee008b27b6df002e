/*
 * Brings a list's display in line with its state and its target. `refresh` is the single path: it
 * places the items if they changed, clamps the target, sets the slider, attaches and detaches
 * clips, and finally moves the container. Later steps use what earlier ones computed, so the order
 * matters. The edges and the shown range stored in the state let a refresh without item changes
 * look at a few rows instead of the whole list.
 */
#include "framework/ui/scroll/scroll_panel_view.h"

#include "framework/ui/scroll/slider_bar_helper.h"
#include "runtime/display/display_object_container.h"
#include "runtime/tween/tween.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace hovrel {
namespace {

constexpr const char* CONTAINER = "container";
constexpr const char* MASK = "maskContainer";
constexpr const char* SLIDER_BAR = "sliderBar";

// A property that is missing or is not stored as a double reads as 0.
double numberProperty(const rt::DisplayObject& node, const char* key) {
    const double* value = node.propertyAs<double>(key);
    return value == nullptr ? 0 : *value;
}

// The index range outside which no row meets `window` along the axis: rows
// before it end before the window begins, rows after it begin after the
// window ends.
std::pair<std::size_t, std::size_t> rowsMeeting(const ScrollPanelState& state, const rt::Rect& window, bool horizontal) {
    const double start = horizontal ? window.x : window.y;
    const double end = start + (horizontal ? window.width : window.height);
    const auto& ends = state.farthestEnds;
    const auto& edges = state.leadingEdges;
    // Bisection needs both arrays in ascending order. With items of 100 and a window from 150 to
    // 350, the first end above 150 has index 1 and the first edge not below 350 has index 4, so
    // the range is 1 up to but not including 4.
    const auto first = std::upper_bound(ends.begin(), ends.end(), start) - ends.begin();
    const auto last = std::lower_bound(edges.begin(), edges.end(), end) - edges.begin();
    return {static_cast<std::size_t>(first), static_cast<std::size_t>(std::max(first, last))};
}

}  // namespace

// Gives a view only when `make` has run and both the container and the mask exist, so the other
// methods need not check for them. The view gets a plain pointer to the state, which the panel's
// property keeps alive; take a new view in each callback instead of storing one.
std::optional<ScrollPanelView> ScrollPanelView::of(const ScrollPanelHelper::Panel& panel) {
    if (!panel) return std::nullopt;
    auto* state = panel->propertyAs<std::shared_ptr<ScrollPanelState>>(ScrollPanelState::PROPERTY);
    if (state == nullptr || !*state) return std::nullopt;
    auto container = panel->getChildAs<rt::DisplayObjectContainer>(CONTAINER);
    auto mask = panel->getChildByName(MASK);
    if (!container || !mask) return std::nullopt;
    return ScrollPanelView(panel, state->get(), std::move(container), std::move(mask));
}

double ScrollPanelView::maskWidth() const { return _mask->width(); }
double ScrollPanelView::maskHeight() const { return _mask->height(); }

double ScrollPanelView::targetX() const { return numberProperty(*_container, TARGET_X); }
double ScrollPanelView::targetY() const { return numberProperty(*_container, TARGET_Y); }

// Only records the target. The container itself moves at the next `refresh`.
void ScrollPanelView::setTarget(double x, double y) const {
    _container->setProperty(TARGET_X, x);
    _container->setProperty(TARGET_Y, y);
}

void ScrollPanelView::setTarget(double alongAxis) const {
    if (horizontal()) {
        setTarget(alongAxis, targetY());
    } else {
        setTarget(targetX(), alongAxis);
    }
}

double ScrollPanelView::lengthOf(const rt::DisplayObject& item) const {
    return horizontal() ? item.width() : item.height();
}

void ScrollPanelView::refresh() const {
    const bool changed = _state->layoutDirty;
    if (changed) place();
    // The clamp needs the totals from `place`, and the slider and the window need the clamped
    // target.
    clamp();
    placeSlider();
    if (changed) {
        attachAll();
    } else {
        attachChanged();
    }
    _state->layoutDirty = false;
    moveContainer();
}

// Each item stands next to its predecessor at the predecessor's own size; a
// column (horizontal list) or row (vertical list) advances by the size of the
// item that closed it.
void ScrollPanelView::place() const {
    // At least one item per line: with 0 the counter below would never equal `perLine`, and no
    // line would ever close.
    const int perLine = std::max(1, horizontal() ? _state->scrollRow : _state->scrollCol);
    double x = 0;
    double y = 0;
    int inLine = 0;
    _state->totalWidth = 0;
    _state->totalHeight = 0;
    _state->leadingEdges.clear();
    _state->farthestEnds.clear();
    double farthest = -std::numeric_limits<double>::infinity();
    for (const auto& item : _state->items) {
        item->setPosition(x, y);
        const double width = item->width();
        const double height = item->height();
        const double leading = horizontal() ? x : y;
        // A running maximum, because a long item can reach past later ones in its column: widths
        // of 120 and 80 store 120 twice. The item's own end would break the ascending order that
        // the bisection relies on.
        farthest = std::max(farthest, leading + (horizontal() ? width : height));
        _state->leadingEdges.push_back(leading);
        _state->farthestEnds.push_back(farthest);
        _state->totalWidth = std::max(_state->totalWidth, x + width);
        _state->totalHeight = std::max(_state->totalHeight, y + height);
        const bool closesLine = ++inLine == perLine;
        if (closesLine) inLine = 0;
        if (horizontal()) {
            y += height;
            // In a horizontal list with two rows, items of 100 by 50 land at (0, 0), (0, 50) and
            // (100, 0).
            if (closesLine) {
                x += width;
                y = 0;
            }
        } else {
            x += width;
            if (closesLine) {
                y += height;
                x = 0;
            }
        }
    }
}

// Content that ends before the window's far end is pulled back to it, and
// then the target may not pass the origin: content shorter than the window
// rests at the origin.
void ScrollPanelView::clamp() const {
    double target = this->target();
    // The order of the two checks decides for short content. With origin 0, mask 200 and total
    // 150, a target of -30 first becomes 50 and then 0. With a total of 500, -400 becomes -300 and
    // the second check leaves it alone.
    if (target + total() < origin() + maskLength()) target = origin() + maskLength() - total();
    if (target > origin()) target = origin();
    setTarget(target);
}

void ScrollPanelView::placeSlider() const {
    auto sliderBar = _panel->getChildAs<rt::DisplayObjectContainer>(SLIDER_BAR);
    if (!sliderBar) return;
    const double travel = total() - maskLength();
    // After the clamp the scrolled distance lies between 0 and `travel`, so the fraction stays
    // within 0 and 1. Content that fits the window has no travel and would otherwise divide by
    // zero or less.
    SliderBarHelper::setSlider(sliderBar, travel > 0 ? scrolled() / travel : 0);
}

rt::Rect ScrollPanelView::window() const {
    // The window in the container's own coordinates: with origin 0 and target -150 it begins at
    // 150. It follows the target and not the container's current position, so during an animated
    // move the items at the destination are already attached.
    return {_state->originX - targetX(), _state->originY - targetY(), maskWidth(), maskHeight()};
}

void ScrollPanelView::showOrHide(std::size_t index, const rt::Rect& window) const {
    // A copy: the callbacks may change the list.
    const ScrollPanelHelper::Item item = _state->items[index];
    const rt::Rect bounds{item->x(), item->y(), item->width(), item->height()};
    const bool attached = item->parent() == _container.get();
    if (!window.intersected(bounds).isEmpty()) {
        if (attached) return;
        // The clip is attached before `onActive` runs and detached before `onDeactive`, so the
        // callbacks see its new state.
        _container->addChild(item);
        if (_state->onActive) _state->onActive(item);
    } else if (attached) {
        _container->removeChild(item);
        if (_state->onDeactive) _state->onDeactive(item);
    }
}

void ScrollPanelView::attachAll() const {
    const rt::Rect window = this->window();
    // After a change the old shown range may point at different items, so each one is checked. The
    // size is read again at every pass because a callback may alter the list.
    for (std::size_t i = 0; i < _state->items.size(); ++i) showOrHide(i, window);
    const auto [begin, end] = rowsMeeting(*_state, window, horizontal());
    _state->shownBegin = begin;
    _state->shownEnd = end;
}

// Only rows that met the old window or meet the new one can change, in the
// order of the list.
void ScrollPanelView::attachChanged() const {
    const rt::Rect window = this->window();
    const auto [begin, end] = rowsMeeting(*_state, window, horizontal());
    const std::size_t oldBegin = _state->shownBegin;
    const std::size_t oldEnd = _state->shownEnd;
    _state->shownBegin = begin;
    _state->shownEnd = end;
    auto visit = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && i < _state->items.size(); ++i) showOrHide(i, window);
    };
    if (oldBegin >= oldEnd) {
        // An empty range is handled apart, since its bounds mark no rows and would only widen the
        // merged range below.
        visit(begin, end);
    } else if (begin >= end) {
        visit(oldBegin, oldEnd);
    } else if (oldEnd < begin || end < oldBegin) {
        // After a jump the rows in between are skipped: going from 0–4 to 90–94 visits 8 rows
        // instead of 94.
        visit(std::min(oldBegin, begin), std::min(oldEnd, end));
        visit(std::max(oldBegin, begin), std::max(oldEnd, end));
    } else {
        // Overlapping ranges are walked once as a whole. From 1–4 to 2–5, row 1 can leave, row 4
        // can enter, and rows 2 and 3 are merely checked.
        visit(std::min(oldBegin, begin), std::max(oldEnd, end));
    }
}

void ScrollPanelView::moveContainer() const {
    if (_state->effectScroll) {
        // The next refresh works from the target, so a tween still under way does not disturb its
        // calculations.
        rt::Tween::to(_container, {{rt::TweenProperty::X, targetX()}, {rt::TweenProperty::Y, targetY()}},
                      ScrollPanelHelper::SCROLL_EFFECT_MS, rt::Easing::QuintOut);
    } else {
        _container->setPosition(targetX(), targetY());
    }
}

}  // namespace hovrel
