/*
 * Holds the press, caption, enabled and pointer-shape behaviour shared by the button helpers. The
 * enabled flag lives as a property on the clip and is read at each press, so a change takes effect
 * without registering anything again. A press changes the frame and then waits on the stage, not
 * on the clip, for the release.
 */
#include "framework/ui/helper/drawn_button.h"

#include "framework/ui/helper/effect_helper.h"
#include "framework/ui/helper/once_listener.h"

#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

namespace hovrel::drawn_button {

std::shared_ptr<rt::TextField> captionField(const rt::MovieClip& clip) { return clip.getChildAs<rt::TextField>(CAPTION_FIELD); }

void actAsButton(rt::MovieClip& clip) {
    clip.setMouseChildren(false);
    clip.setButtonMode(true);
}

bool writeCaptionUnlessEmpty(const rt::MovieClip& clip, const std::string& caption) {
    auto field = captionField(clip);
    if (!field) return false;
    if (!caption.empty()) field->setText(caption);
    return true;
}

bool isEnabled(const rt::MovieClip& clip) {
    const bool* enabled = clip.propertyAs<bool>(ENABLED);
    return enabled == nullptr || *enabled;
}

void setEnabled(rt::MovieClip& clip, bool enabled, bool gray) {
    clip.setProperty(ENABLED, enabled);
    // Without gray only the flag changes, so a grey look set earlier stays as it is.
    if (!gray) return;
    if (enabled) {
        EffectHelper::removeGray(clip);
    } else {
        EffectHelper::gray(clip);
    }
}

void followPresses(const std::shared_ptr<rt::MovieClip>& clip, std::function<int(const rt::MovieClip&)> pressedFrame,
                   std::function<void(rt::MovieClip&)> released) {
    std::weak_ptr<rt::MovieClip> weak = clip;
    // One release listener is made per clip and reused by each press, so a second press before the
    // release does not make `released` run twice.
    auto onRelease = makeOnceListener(rt::EventType::PointerUp, [weak, released = std::move(released)](rt::Event&) {
        if (auto self = weak.lock()) released(*self);
    });
    clip->addEventListener(rt::EventType::PointerDown, [weak, onRelease, pressedFrame = std::move(pressedFrame)](rt::Event&) {
        auto self = weak.lock();
        // Enabled is checked at the press only; a clip disabled while held down still gets its
        // release and leaves the pressed frame.
        if (!self || !isEnabled(*self)) return;
        self->gotoAndStop(pressedFrame(*self));
        // Listening on the stage also catches a release outside the clip. A clip that is on no
        // stage gets no release call.
        if (rt::Stage* stage = self->stage()) stage->addEventListener(rt::EventType::PointerUp, onRelease);
    });
}

void showHandWhileOver(const std::shared_ptr<rt::DisplayObject>& clip) {
    auto setShape = [](rt::Event& event, rt::PointerShape shape) {
        if (rt::Stage* stage = event.currentTarget()->stage()) stage->setPointerShape(shape);
    };
    clip->addEventListener(rt::EventType::RollOver, [setShape](rt::Event& event) { setShape(event, rt::PointerShape::Hand); });
    clip->addEventListener(rt::EventType::RollOut, [setShape](rt::Event& event) { setShape(event, rt::PointerShape::Auto); });
}

}  // namespace hovrel::drawn_button
