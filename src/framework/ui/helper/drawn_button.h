#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rt {
class DisplayObject;
class MovieClip;
class TextField;
}  // namespace rt

namespace hovrel {

// The drawn-button rule that every button form follows: state s shows frame
// 2s+1 as its normal look and frame 2s+2 pressed; the optional child text
// field "tfCaption" shows the caption.
namespace drawn_button {

inline constexpr const char* CAPTION_FIELD = "tfCaption";

constexpr int normalFrame(int state) { return 2 * state + 1; }
constexpr int pressedFrame(int state) { return 2 * state + 2; }

// The caption field of the clip's current frame, or nullptr.
std::shared_ptr<rt::TextField> captionField(const rt::MovieClip& clip);

// Lets the clip take pointer input as one whole (its children get none) and
// act as a button.
void actAsButton(rt::MovieClip& clip);

// Writes `caption` into the caption field when it is not empty (an empty
// caption leaves the field's text). False when the clip has no caption field.
bool writeCaptionUnlessEmpty(const rt::MovieClip& clip, const std::string& caption);

// The clip helpers' "enabled" property (true when absent) and the grey look
// that goes with it when `gray` is set.
inline constexpr const char* ENABLED = "enabled";
bool isEnabled(const rt::MovieClip& clip);
void setEnabled(rt::MovieClip& clip, bool enabled, bool gray);

// While the clip is enabled, a press shows the frame that `pressedFrame`
// gives; the next release anywhere on the stage then runs `released` once.
void followPresses(const std::shared_ptr<rt::MovieClip>& clip, std::function<int(const rt::MovieClip&)> pressedFrame,
                   std::function<void(rt::MovieClip&)> released);

// The system pointer takes its hand shape while the pointer is over the
// clip, and its automatic shape when it leaves.
void showHandWhileOver(const std::shared_ptr<rt::DisplayObject>& clip);

}  // namespace drawn_button
}  // namespace hovrel
