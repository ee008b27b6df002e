/*
 * Recognizes taps, double taps, long presses and flips from the pointer events of one stage. A
 * press on a registered object fills the queues of one shared recognizer; the stage listeners then
 * decide what becomes of them. Movement chooses a flip direction and calls the flips, release
 * stops the presses and starts the tap window, and the end of that window delivers the taps left.
 * install must come first, since registration is refused until the tap timer exists.
 */
#include "framework/ui/gesture/gesture_helper.h"

#include "framework/misc/guarded_call.h"
#include "framework/misc/process_state.h"
#include "framework/timer/game_timer.h"
#include "framework/ui/gesture/vector2d.h"
#include "runtime/display/stage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hovrel {
namespace {

using Object = std::shared_ptr<rt::DisplayObject>;

struct QueuedTap {
    Object object;
    GestureHelper::Callback callback;
};

struct QueuedPress {
    Object object;
    // Owned by the entry: without it the timer would be destroyed when the press listener returns.
    std::unique_ptr<GameTimer> timer;
};

struct QueuedFlip {
    Object object;
    std::string_view kind;
    GestureHelper::FlipCallback callback;
    GestureHelper::FlipCallback inertiaCallback;
};

struct Recognizer {
    std::weak_ptr<rt::Stage> stage;
    std::vector<QueuedTap> taps;
    std::vector<Object> doubleTapCandidates;
    std::vector<QueuedPress> presses;
    std::vector<QueuedFlip> flips;
    std::string_view flipKind = GestureHelper::NO_FLIP;
    Vector2D pressPoint;
    Vector2D lastPoint;
    Vector2D lastStep;
    std::unique_ptr<GameTimer> tapWindow;
    rt::EventListener stagePress;
    rt::EventListener stageMove;
    rt::EventListener stageRelease;

    bool installed() const { return tapWindow != nullptr; }
    void stopFollowingPointer();
    void unsubscribeFromStage();
};

Recognizer& recognizer() {
    static Recognizer instance;
    static const bool registered = [] {
        registerProcessStateReset([] {
            // Done while the old listeners are still at hand; after the assignment they could no
            // longer be removed from the stage.
            instance.unsubscribeFromStage();
            instance = Recognizer{};
        });
        return true;
    }();
    (void)registered;
    return instance;
}

void Recognizer::stopFollowingPointer() {
    auto current = stage.lock();
    if (!current) return;
    current->removeEventListener(rt::EventType::PointerMove, stageMove);
    current->removeEventListener(rt::EventType::PointerUp, stageRelease);
}

void Recognizer::unsubscribeFromStage() {
    stopFollowingPointer();
    if (auto current = stage.lock()) current->removeEventListener(rt::EventType::PointerDown, stagePress);
}

Vector2D stagePointOf(const rt::Event& event) { return {event.stageX(), event.stageY()}; }

void stopPresses() {
    // Taken out first: a press timer may be the one running this.
    auto presses = std::move(recognizer().presses);
    recognizer().presses.clear();
    for (auto& press : presses) press.timer->stop();
}

// Drops every queued tap, double-tap candidacy and press.
void cancelPending() {
    auto& r = recognizer();
    r.taps.clear();
    r.doubleTapCandidates.clear();
    stopPresses();
}

// Calls, from the last queued flip to the first, `pick` of each flip of the
// current kind with the current kind's part of the last step.
void callFlips(GestureHelper::FlipCallback QueuedFlip::*pick) {
    auto& r = recognizer();
    // Step, kind and list are copied because a callback may change the recognizer while the loop
    // runs.
    const double step = r.flipKind == GestureHelper::GESTURE_METHOD_HFLIP ? r.lastStep.x : r.lastStep.y;
    const std::string_view kind = r.flipKind;
    const std::vector<QueuedFlip> flips = r.flips;
    for (auto flip = flips.rbegin(); flip != flips.rend(); ++flip) {
        const auto& callback = (*flip).*pick;
        if (flip->kind == kind && callback) guardedCall([&] { callback(flip->object, step); });
    }
}

void onStageMove(rt::Event& event) {
    auto& r = recognizer();
    const Vector2D point = stagePointOf(event);
    // Taken before lastPoint moves on, else each step would be zero.
    r.lastStep = point.subtract(r.lastPoint);
    r.lastPoint = point;
    // The distance is taken from the press point but the direction from the last step alone.
    // Pressed at (0,0), moved to (30,0) and then (55,10): 30 is not over 50, then about 55.9 is,
    // and the step (25,10) makes it horizontal. Equal parts give a vertical flip, and the kind
    // then holds until the release.
    if (r.flipKind == GestureHelper::NO_FLIP && point.subtract(r.pressPoint).length() > GestureHelper::MAX_FLIP_RATIO) {
        r.flipKind = std::abs(r.lastStep.x) > std::abs(r.lastStep.y) ? GestureHelper::GESTURE_METHOD_HFLIP
                                                                       : GestureHelper::GESTURE_METHOD_VFLIP;
    }
    if (r.flipKind == GestureHelper::NO_FLIP || r.flips.empty()) return;
    // Reached only when a pressed object takes flips; without one, a long drag leaves taps and
    // presses waiting.
    cancelPending();
    callFlips(&QueuedFlip::callback);
}

void onStageRelease(rt::Event&) {
    auto& r = recognizer();
    r.stopFollowingPointer();
    stopPresses();
    // Taps stay queued here: they wait out the window so that a second press can still turn them
    // into a double tap.
    r.tapWindow->start();
    if (r.flipKind != GestureHelper::NO_FLIP && !r.flips.empty()) callFlips(&QueuedFlip::inertiaCallback);
    r.flips.clear();
    r.flipKind = GestureHelper::NO_FLIP;
}

void onStagePress(rt::Event& event) {
    auto& r = recognizer();
    // The queues are left alone here, because the pressed objects may already have filled them
    // during this same event.
    r.pressPoint = stagePointOf(event);
    r.lastPoint = r.pressPoint;
    r.lastStep = Vector2D();
    r.flipKind = GestureHelper::NO_FLIP;
    if (auto stage = r.stage.lock()) {
        stage->addEventListener(rt::EventType::PointerMove, r.stageMove);
        stage->addEventListener(rt::EventType::PointerUp, r.stageRelease);
    }
}

bool closeTapWindow(double) {
    auto& r = recognizer();
    // Cleared before the taps run, so that a press from now on counts as a first one.
    r.doubleTapCandidates.clear();
    const auto taps = std::move(r.taps);
    r.taps.clear();
    for (const auto& tap : taps) {
        if (tap.callback) guardedCall([&] { tap.callback(tap.object); });
    }
    return false;
}

// Subscribes `onPress` to presses on `object` for as long as it lives; the
// step receives the object itself.
void onPressOf(const Object& object, std::function<void(const Object&)> onPress) {
    // The listener is stored on the object, so a strong pointer here would be a cycle that keeps
    // the object alive.
    std::weak_ptr<rt::DisplayObject> weak = object;
    object->addEventListener(rt::EventType::PointerDown, [weak, onPress = std::move(onPress)](rt::Event&) {
        if (auto self = weak.lock()) onPress(self);
    });
}

bool canRegister(const Object& object) { return object && recognizer().installed(); }

void registerFlip(const Object& object, std::string_view kind, GestureHelper::FlipCallback callback,
                  GestureHelper::FlipCallback inertiaCallback) {
    if (!canRegister(object)) return;
    onPressOf(object, [kind, callback = std::move(callback), inertia = std::move(inertiaCallback)](const Object& self) {
        recognizer().flips.push_back({self, kind, callback, inertia});
    });
}

}  // namespace

void GestureHelper::install(const std::shared_ptr<rt::Stage>& stage) {
    auto& r = recognizer();
    // Has to run while r.stage is still the previous stage, and keeps a repeated install on one
    // stage from subscribing twice. A null stage ends with the old one detached.
    r.unsubscribeFromStage();
    r.stage = stage;
    if (!r.stagePress) {
        r.stagePress = rt::makeEventListener(onStagePress);
        r.stageMove = rt::makeEventListener(onStageMove);
        r.stageRelease = rt::makeEventListener(onStageRelease);
    }
    if (!r.tapWindow) r.tapWindow = std::make_unique<GameTimer>(TAP_WINDOW_MS, closeTapWindow);
    if (stage) stage->addEventListener(rt::EventType::PointerDown, r.stagePress);
}

void GestureHelper::makeClick(const Object& object, Callback callback) {
    if (!canRegister(object)) return;
    onPressOf(object, [callback](const Object& self) { recognizer().taps.push_back({self, callback}); });
    const rt::DisplayObject* raw = object.get();
    object->addEventListener(rt::EventType::RollOut, [raw](rt::Event&) {
        // raw is only compared, never dereferenced. A tap still queued is dropped whenever the
        // pointer leaves.
        std::erase_if(recognizer().taps, [raw](const QueuedTap& tap) { return tap.object.get() == raw; });
    });
}

void GestureHelper::makeDClick(const Object& object, Callback callback) {
    if (!canRegister(object)) return;
    onPressOf(object, [callback](const Object& self) {
        auto& r = recognizer();
        // The first press only makes the object a candidate. With a release at 80 ms the window
        // closes at 280: a second press at 200 is a double tap, one at 300 a first press again.
        if (std::find(r.doubleTapCandidates.begin(), r.doubleTapCandidates.end(), self) == r.doubleTapCandidates.end()) {
            r.doubleTapCandidates.push_back(self);
            return;
        }
        if (callback) guardedCall([&] { callback(self); });
        // Without this the first press's tap would still be delivered when the window closes.
        cancelPending();
        recognizer().flips.clear();
    });
}

void GestureHelper::makePress(const Object& object, Callback callback) {
    if (!canRegister(object)) return;
    onPressOf(object, [callback](const Object& self) {
        std::weak_ptr<rt::DisplayObject> weak = self;
        auto timer = std::make_unique<GameTimer>(PRESS_MS, [weak, callback](double) {
            if (auto pressed = weak.lock(); pressed && callback) guardedCall([&] { callback(pressed); });
            auto& r = recognizer();
            // The tap queued by this same press goes too, so the later release brings no click.
            r.taps.clear();
            r.flips.clear();
            r.doubleTapCandidates.clear();
            stopPresses();
            return false;
        });
        timer->start();
        recognizer().presses.push_back({self, std::move(timer)});
    });
}

void GestureHelper::makeHFlip(const Object& object, FlipCallback callback, FlipCallback inertiaCallback) {
    registerFlip(object, GESTURE_METHOD_HFLIP, std::move(callback), std::move(inertiaCallback));
}

void GestureHelper::makeVFlip(const Object& object, FlipCallback callback, FlipCallback inertiaCallback) {
    registerFlip(object, GESTURE_METHOD_VFLIP, std::move(callback), std::move(inertiaCallback));
}

}  // namespace hovrel
