#include "framework/ui/scroll/scroll_panel_view.h"

#include "framework/ui/scroll/slider_bar_helper.h"
#include "runtime/display/display_object_container.h"
#include "runtime/tween/tween.h"

#include <algorithm>

namespace hovrel {
namespace {

constexpr const char* CONTAINER = "container";
constexpr const char* MASK = "maskContainer";
constexpr const char* SLIDER_BAR = "sliderBar";

double numberProperty(const rt::DisplayObject& node, const char* key) {
    const double* value = node.propertyAs<double>(key);
    return value == nullptr ? 0 : *value;
}

}  // namespace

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
    place();
    clamp();
    placeSlider();
    attachVisible();
    moveContainer();
}

// Each item stands next to its predecessor at the predecessor's own size; a
// column (horizontal list) or row (vertical list) advances by the size of the
// item that closed it.
void ScrollPanelView::place() const {
    const int perLine = std::max(1, horizontal() ? _state->scrollRow : _state->scrollCol);
    double x = 0;
    double y = 0;
    int inLine = 0;
    _state->totalWidth = 0;
    _state->totalHeight = 0;
    for (const auto& item : _state->items) {
        item->setPosition(x, y);
        const double width = item->width();
        const double height = item->height();
        _state->totalWidth = std::max(_state->totalWidth, x + width);
        _state->totalHeight = std::max(_state->totalHeight, y + height);
        const bool closesLine = ++inLine == perLine;
        if (closesLine) inLine = 0;
        if (horizontal()) {
            y += height;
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
    if (target + total() < origin() + maskLength()) target = origin() + maskLength() - total();
    if (target > origin()) target = origin();
    setTarget(target);
}

void ScrollPanelView::placeSlider() const {
    auto sliderBar = _panel->getChildAs<rt::DisplayObjectContainer>(SLIDER_BAR);
    if (!sliderBar) return;
    const double travel = total() - maskLength();
    SliderBarHelper::setSlider(sliderBar, travel > 0 ? scrolled() / travel : 0);
}

void ScrollPanelView::attachVisible() const {
    const rt::Rect window{_state->originX - targetX(), _state->originY - targetY(), maskWidth(), maskHeight()};
    // A copy: the callbacks may change the list.
    const std::vector<ScrollPanelHelper::Item> items = _state->items;
    for (const auto& item : items) {
        const rt::Rect bounds{item->x(), item->y(), item->width(), item->height()};
        const bool attached = item->parent() == _container.get();
        if (!window.intersected(bounds).isEmpty()) {
            if (attached) continue;
            _container->addChild(item);
            if (_state->onActive) _state->onActive(item);
        } else if (attached) {
            _container->removeChild(item);
            if (_state->onDeactive) _state->onDeactive(item);
        }
    }
}

void ScrollPanelView::moveContainer() const {
    if (_state->effectScroll) {
        rt::Tween::to(_container, {{rt::TweenProperty::X, targetX()}, {rt::TweenProperty::Y, targetY()}},
                      ScrollPanelHelper::SCROLL_EFFECT_MS, rt::Easing::QuintOut);
    } else {
        _container->setPosition(targetX(), targetY());
    }
}

}  // namespace hovrel
