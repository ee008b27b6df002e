#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace rt {
class DisplayObject;
class Stage;
}  // namespace rt

namespace hovrel {

// The application's one gesture recognizer. It watches the pointer of the
// whole stage and delivers, on registered display objects:
// - a tap, TAP_WINDOW_MS after the last release (a press on a descendant counts
//   as a press on the object; leaving the object before the release drops it);
// - a double tap, at once, for a second press on the same object before that
//   window closes; it drops every queued tap, press and flip;
// - a press, when the pointer stays down PRESS_MS; it drops the queued taps;
// - horizontal and vertical flips, at each movement once the pointer is more
//   than MAX_FLIP_RATIO from the press point, with the step of that movement,
//   and an inertia call with the last step at the release.
// A registration lasts as long as its object; registering twice delivers twice;
// registrations made before install do nothing.
class GestureHelper {
public:
    static constexpr std::string_view GESTURE_METHOD_CLICK = "click";
    static constexpr std::string_view GESTURE_METHOD_PRESS = "press";
    static constexpr std::string_view GESTURE_METHOD_DCLICK = "dclick";
    static constexpr std::string_view GESTURE_METHOD_HFLIP = "hflip";
    static constexpr std::string_view GESTURE_METHOD_VFLIP = "vflip";
    static constexpr std::string_view NO_FLIP = "no_flip";
    static constexpr double MAX_FLIP_RATIO = 50;
    static constexpr double TAP_WINDOW_MS = 200;
    static constexpr double PRESS_MS = 3000;

    using Callback = std::function<void(const std::shared_ptr<rt::DisplayObject>& object)>;
    // Receives the x (horizontal) or y (vertical) part of the pointer's last step.
    using FlipCallback = std::function<void(const std::shared_ptr<rt::DisplayObject>& object, double step)>;

    static void install(const std::shared_ptr<rt::Stage>& stage);

    static void makeClick(const std::shared_ptr<rt::DisplayObject>& object, Callback callback);
    static void makeDClick(const std::shared_ptr<rt::DisplayObject>& object, Callback callback);
    static void makePress(const std::shared_ptr<rt::DisplayObject>& object, Callback callback);
    static void makeHFlip(const std::shared_ptr<rt::DisplayObject>& object, FlipCallback callback,
                          FlipCallback inertiaCallback = nullptr);
    static void makeVFlip(const std::shared_ptr<rt::DisplayObject>& object, FlipCallback callback,
                          FlipCallback inertiaCallback = nullptr);

};

}  // namespace hovrel
