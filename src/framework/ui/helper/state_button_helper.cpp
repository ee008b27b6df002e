/*
 * Turns a movie clip into a button with several states, whose captions, state, flag and callbacks
 * are all properties of the clip. Gestures and listeners read those properties when they fire, so
 * later changes to state or captions need no new registration. User gestures pass the enabled
 * check and then reach the stored callback; the click, doubleClick and press methods set a state
 * first and skip that check. Showing and reading the state is left to StateHelper.
 */
#include "framework/ui/helper/state_button_helper.h"

#include "framework/timer/slice_timer.h"
#include "framework/ui/gesture/gesture_helper.h"
#include "framework/ui/helper/drawn_button.h"
#include "framework/ui/helper/state_helper.h"
#include "runtime/display/movie_clip.h"

namespace hovrel {
namespace {

std::shared_ptr<rt::MovieClip> asClip(const std::shared_ptr<rt::DisplayObject>& object) {
    return std::dynamic_pointer_cast<rt::MovieClip>(object);
}

// Reads the state afresh at each call; a clip without one counts as state 0. State 2 gives frame
// 5, and its pressed frame is the next one, 6.
int normalFrameOf(const rt::MovieClip& clip) {
    const int* state = clip.propertyAs<int>(StateHelper::BTN_STATE);
    return drawn_button::normalFrame(state == nullptr ? 0 : *state);
}

}  // namespace

std::shared_ptr<rt::MovieClip> StateButtonHelper::make(const std::shared_ptr<rt::MovieClip>& clip, std::vector<std::string> captions,
                                                       Callback onClick, Callback onDoubleClick, Callback onPress) {
    if (!clip) return nullptr;
    // Stored before the first caption is looked up at the end of this method, which reads it from
    // the clip.
    clip->setProperty(StateHelper::CAPTIONS, std::move(captions));
    drawn_button::followPresses(
        clip, [](const rt::MovieClip& self) { return normalFrameOf(self) + 1; },
        [](rt::MovieClip& self) { self.gotoAndStop(normalFrameOf(self)); });
    std::weak_ptr<rt::MovieClip> weak = clip;
    clip->addEventListener(rt::EventType::RollOut, [weak](rt::Event&) {
        if (auto self = weak.lock()) self->gotoAndStop(normalFrameOf(*self));
    });
    drawn_button::showHandWhileOver(clip);
    // Builds a gesture handler that knows only the property name, so the callback stored at the
    // time of the gesture is the one that runs. The captured pointer stays valid because the names
    // are constants.
    auto deliverer = [](const char* callback) {
        return [callback](const std::shared_ptr<rt::DisplayObject>& object) {
            auto self = asClip(object);
            if (self && drawn_button::isEnabled(*self)) call(self, callback);
        };
    };
    // The three tests come before the callbacks are moved into the properties below, since a
    // moved-from function can no longer tell whether one was given.
    if (onClick) GestureHelper::makeClick(clip, deliverer(CB_CLICK));
    if (onDoubleClick) GestureHelper::makeDClick(clip, deliverer(CB_DOUBLE_CLICK));
    if (onPress) GestureHelper::makePress(clip, deliverer(CB_PRESS));
    clip->gotoAndStop(1);
    drawn_button::actAsButton(*clip);
    clip->setProperty(CB_CLICK, std::move(onClick));
    clip->setProperty(CB_DOUBLE_CLICK, std::move(onDoubleClick));
    clip->setProperty(CB_PRESS, std::move(onPress));
    clip->setProperty(drawn_button::ENABLED, true);
    clip->setProperty(StateHelper::BTN_STATE, 0);
    drawn_button::writeCaptionUnlessEmpty(*clip, StateHelper::captionOf(*clip, 0));
    return clip;
}

void StateButtonHelper::setCaption(const std::shared_ptr<rt::MovieClip>& clip, std::vector<std::string> captions) {
    if (!clip) return;
    clip->setProperty(StateHelper::CAPTIONS, std::move(captions));
    // With no caption field at this moment, or an empty caption for the current state, no timer is
    // started; the new captions are still kept.
    if (!drawn_button::captionField(*clip) || StateHelper::captionOf(*clip, getState(clip)).empty()) return;
    std::weak_ptr<rt::MovieClip> weak = clip;
    // Returning true asks for another slice. The timer goes on while the field is missing and ends
    // once the caption is written or the clip is gone. State and caption are read again at each
    // slice, so a state change in between is respected.
    SliceTimer::make([weak](double) {
        auto self = weak.lock();
        if (!self) return false;
        return !drawn_button::writeCaptionUnlessEmpty(*self, StateHelper::captionOf(*self, getState(self)));
    });
}

void StateButtonHelper::click(const std::shared_ptr<rt::MovieClip>& clip, int state) { callAt(clip, state, CB_CLICK); }

void StateButtonHelper::doubleClick(const std::shared_ptr<rt::MovieClip>& clip, int state) {
    callAt(clip, state, CB_DOUBLE_CLICK);
}

void StateButtonHelper::press(const std::shared_ptr<rt::MovieClip>& clip, int state) { callAt(clip, state, CB_PRESS); }

void StateButtonHelper::callAt(const std::shared_ptr<rt::MovieClip>& clip, int state, const char* callback) {
    if (!clip) return;
    // The state must be set first, because call passes the callback whatever state the clip then
    // has.
    StateHelper::state(clip, state);
    call(clip, callback);
}

void StateButtonHelper::call(const std::shared_ptr<rt::MovieClip>& clip, const char* callback) {
    const Callback* stored = clip->propertyAs<Callback>(callback);
    // Covers both a clip that never went through make and a gesture for which no callback was
    // given.
    if (stored == nullptr || !*stored) return;
    const Callback copy = *stored;  // the callback may replace the clip's properties
    copy(clip, getState(clip));
}

int StateButtonHelper::getState(const std::shared_ptr<rt::MovieClip>& clip) { return StateHelper::getState(clip); }

void StateButtonHelper::state(const std::shared_ptr<rt::MovieClip>& clip, int state) { StateHelper::state(clip, state); }

void StateButtonHelper::enable(const std::shared_ptr<rt::MovieClip>& clip, bool gray) {
    if (clip) drawn_button::setEnabled(*clip, true, gray);
}

void StateButtonHelper::disable(const std::shared_ptr<rt::MovieClip>& clip, bool gray) {
    if (clip) drawn_button::setEnabled(*clip, false, gray);
}

}  // namespace hovrel
