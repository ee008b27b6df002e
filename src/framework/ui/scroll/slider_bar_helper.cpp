/*
 * Turns a bar with a thumb child into a slider, keeping the state in properties of the thumb. A
 * press stores a drag record on the thumb and puts move and release listeners on the stage, so the
 * drag goes on when the pointer leaves the bar. Moves place the thumb and report its fraction; a
 * release removes the record and both stage listeners. Direction and travel are read from the
 * stored type and bounds each time, so those must be set before a drag starts.
 */
#include "framework/ui/scroll/slider_bar_helper.h"

#include "runtime/display/display_object_container.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"

#include <algorithm>

namespace hovrel {
namespace {

constexpr const char* THUMB = "btnSlider";
constexpr const char* BACKGROUND = "background";
constexpr const char* ON_SLIDE = "onSlide";
constexpr const char* SLIDER_TYPE = "sliderType";
constexpr const char* BOUNDS = "sbhBounds";
constexpr const char* DRAG = "sliderDrag";
// Near the end a report snaps to the whole travel.
constexpr double END_SNAP = 0.99;

// A drag in progress: where it started and the stage listeners that follow it.
struct ThumbDrag {
    // Both points are in the bar's coordinates, so their difference carries over to the thumb's
    // position directly.
    rt::Point pressInBar;
    rt::Point thumbAtPress;
    std::weak_ptr<rt::DisplayObject> stage;
    rt::EventListener onMove;
    rt::EventListener onRelease;
};

bool horizontal(const rt::DisplayObject& thumb) {
    const int* type = thumb.propertyAs<int>(SLIDER_TYPE);
    return type != nullptr && *type == SliderBarHelper::SLIDER_TYPE_H;
}

double alongAxis(const rt::DisplayObject& thumb, double x, double y) { return horizontal(thumb) ? x : y; }

// How far the thumb can travel: the bounds' length less the thumb's.
double travelOf(const rt::DisplayObject& thumb) {
    // Bounds 200 high and a thumb 40 high leave a travel of 160; a thumb longer than its bar gives
    // a negative one, which callers handle.
    const rt::Rect* bounds = thumb.propertyAs<rt::Rect>(BOUNDS);
    if (bounds == nullptr) return 0;
    return alongAxis(thumb, bounds->width - thumb.width(), bounds->height - thumb.height());
}

void showFrame(rt::DisplayObject& thumb, int frame) {
    if (auto* clip = dynamic_cast<rt::MovieClip*>(&thumb)) clip->gotoAndStop(frame);
}

void report(const rt::DisplayObject& thumb) {
    const auto* onSlide = thumb.propertyAs<SliderBarHelper::OnSlide>(ON_SLIDE);
    if (onSlide == nullptr || !*onSlide) return;
    const double travel = travelOf(thumb);
    // A thumb as long as its bar has nowhere to go: it stands at the start.
    double fraction = travel > 0 ? alongAxis(thumb, thumb.x(), thumb.y()) / travel : 0;
    // With a travel of 160, a thumb at 40 reports 0.25, and one at 159 gives 0.99375, which counts
    // as 1.
    if (fraction > END_SNAP) fraction = 1;
    if (fraction < 0) fraction = 0;
    // The copy keeps the function alive while it runs, even if it replaces the thumb's property.
    const SliderBarHelper::OnSlide callback = *onSlide;
    callback(fraction);
}

// The thumb follows the pointer, held to the drag rectangle: from the bounds'
// top-left corner along the bar's axis over the travel, nothing across it.
void follow(rt::DisplayObject& thumb, const ThumbDrag& drag, rt::Point stagePoint) {
    const rt::DisplayObjectContainer* bar = thumb.parent();
    const rt::Rect* bounds = thumb.propertyAs<rt::Rect>(BOUNDS);
    if (bar == nullptr || bounds == nullptr) return;
    const rt::Point pointer = bar->globalToLocal(stagePoint);
    // std::clamp needs its lower limit not above the upper one, so a negative travel becomes 0.
    const double travel = std::max(0.0, travelOf(thumb));
    // The grip point stays under the pointer: a press at 50 on a thumb at 30, moved to 70, puts
    // the thumb at 50.
    double x = drag.thumbAtPress.x + pointer.x - drag.pressInBar.x;
    double y = drag.thumbAtPress.y + pointer.y - drag.pressInBar.y;
    if (horizontal(thumb)) {
        x = std::clamp(x, bounds->x, bounds->x + travel);
        y = bounds->y;
    } else {
        x = bounds->x;
        y = std::clamp(y, bounds->y, bounds->y + travel);
    }
    thumb.setPosition(x, y);
}

void endDrag(rt::DisplayObject& thumb) {
    auto* drag = thumb.propertyAs<std::shared_ptr<ThumbDrag>>(DRAG);
    if (drag == nullptr || !*drag) return;
    // Removing the property drops the thumb's hold on the record; this copy keeps it for the
    // listener removal below.
    const std::shared_ptr<ThumbDrag> ended = *drag;
    thumb.removeProperty(DRAG);
    if (auto stage = ended->stage.lock()) {
        stage->removeEventListener(rt::EventType::PointerMove, ended->onMove);
        stage->removeEventListener(rt::EventType::PointerUp, ended->onRelease);
    }
    showFrame(thumb, 1);
}

void startDrag(const std::shared_ptr<rt::DisplayObject>& thumb, rt::Point stagePoint) {
    // A press during a drag first clears the old stage listeners, which would otherwise stay
    // behind once the record is replaced.
    endDrag(*thumb);
    rt::Stage* stage = thumb->stage();
    const rt::DisplayObjectContainer* bar = thumb->parent();
    if (stage == nullptr || bar == nullptr) return;
    auto drag = std::make_shared<ThumbDrag>();
    drag->pressInBar = bar->globalToLocal(stagePoint);
    drag->thumbAtPress = {thumb->x(), thumb->y()};
    drag->stage = stage->shared_from_this();
    // The stage holds these listeners, so they take the thumb weakly and do not keep it alive.
    const std::weak_ptr<rt::DisplayObject> weakThumb = thumb;
    drag->onMove = stage->addEventListener(rt::EventType::PointerMove, [weakThumb](rt::Event& event) {
        auto self = weakThumb.lock();
        if (!self) return;
        auto* current = self->propertyAs<std::shared_ptr<ThumbDrag>>(DRAG);
        if (current == nullptr || !*current) return;
        follow(*self, **current, event.stagePoint());
        report(*self);
    });
    // A release anywhere ends the drag without a report; the thumb's own
    // release listener runs first and reports.
    drag->onRelease = stage->addEventListener(rt::EventType::PointerUp, [weakThumb](rt::Event&) {
        if (auto self = weakThumb.lock()) endDrag(*self);
    });
    thumb->setProperty(DRAG, drag);
    showFrame(*thumb, 2);
}

std::shared_ptr<rt::DisplayObject> thumbOf(const std::shared_ptr<rt::DisplayObjectContainer>& sliderBar) {
    return sliderBar ? sliderBar->getChildByName(THUMB) : nullptr;
}

}  // namespace

void SliderBarHelper::make(const std::shared_ptr<rt::DisplayObjectContainer>& sliderBar, int type, OnSlide onSlide) {
    auto thumb = thumbOf(sliderBar);
    if (!thumb) return;
    thumb->setProperty(ON_SLIDE, std::move(onSlide));
    thumb->setProperty(SLIDER_TYPE, type);
    thumb->setProperty(BOUNDS, sliderBar->getBounds(sliderBar.get()));
    const std::weak_ptr<rt::DisplayObject> weakThumb = thumb;
    thumb->addEventListener(rt::EventType::PointerDown, [weakThumb](rt::Event& event) {
        if (auto self = weakThumb.lock()) startDrag(self, event.stagePoint());
    });
    thumb->addEventListener(rt::EventType::PointerUp, [weakThumb](rt::Event&) {
        auto self = weakThumb.lock();
        // A release over the thumb without a drag reports nothing. endDrag comes first, so the
        // callback runs with the drag already over.
        if (!self || !self->hasProperty(DRAG)) return;
        endDrag(*self);
        report(*self);
    });
}

// Moves the thumb without calling onSlide. A bar 200 wide with a thumb 40 wide puts p 0.5 at x 80.
void SliderBarHelper::setSlider(const std::shared_ptr<rt::DisplayObjectContainer>& sliderBar, double p) {
    auto thumb = thumbOf(sliderBar);
    if (!thumb) return;
    p = std::clamp(p, 0.0, 1.0);
    if (horizontal(*thumb)) {
        thumb->setX((sliderBar->width() - thumb->width()) * p);
    } else {
        thumb->setY((sliderBar->height() - thumb->height()) * p);
    }
}

void SliderBarHelper::scaleSlider(const std::shared_ptr<rt::DisplayObjectContainer>& sliderBar, double v) {
    auto thumb = thumbOf(sliderBar);
    if (!thumb) return;
    if (auto background = sliderBar->getChildByName(BACKGROUND)) {
        if (horizontal(*thumb)) {
            background->setWidth(v);
        } else {
            background->setHeight(v);
        }
    }
    // follow and report measure travel from these bounds, so they are taken after the background
    // has its new length.
    thumb->setProperty(BOUNDS, sliderBar->getBounds(sliderBar.get()));
}

}  // namespace hovrel
