/*
 * Turns a movie clip into a one-state button by attaching listeners and storing the callback,
 * caption and enabled flag as properties on the clip itself. A press shows the pressed frame, and
 * a release or roll-out brings back the normal one. A tap reads the callback from the clip at that
 * moment and runs it only while the clip is enabled. The class holds no state of its own, so every
 * call finds what it needs through the clip it is given.
 */
#include "framework/ui/helper/button_helper.h"

#include "framework/ui/gesture/gesture_helper.h"
#include "framework/ui/helper/drawn_button.h"
#include "framework/ui/helper/pointer_picture.h"
#include "framework/ui/helper/screen_placement.h"
#include "framework/ui/panel_manager.h"
#include "runtime/display/movie_clip.h"

#include <algorithm>

namespace hovrel {
namespace {

std::string keptCaption(const rt::MovieClip& clip) {
    const auto* caption = clip.propertyAs<std::string>(ButtonHelper::BTN_CAPTION);
    return caption == nullptr ? std::string() : *caption;
}

void callClick(const std::shared_ptr<rt::MovieClip>& clip) {
    const auto* stored = clip->propertyAs<ButtonHelper::Callback>(ButtonHelper::CB_CLICK);
    if (stored == nullptr || !*stored) return;
    // Runs a copy, because the callback may replace the clip's own property while it is still
    // executing.
    const ButtonHelper::Callback copy = *stored;
    copy(clip);
}

}  // namespace

std::shared_ptr<rt::MovieClip> ButtonHelper::make(const std::shared_ptr<rt::MovieClip>& clip, const std::string& caption,
                                                  Callback onClick, const PanelParam& setting) {
    if (!clip) return nullptr;
    drawn_button::followPresses(
        clip, [](const rt::MovieClip&) { return drawn_button::pressedFrame(0); }, showNormal);
    // The listener is attached to the clip, so it refers back weakly and does not keep the clip
    // alive.
    std::weak_ptr<rt::MovieClip> weak = clip;
    clip->addEventListener(rt::EventType::RollOut, [weak](rt::Event&) {
        if (auto self = weak.lock()) self->gotoAndStop(drawn_button::normalFrame(0));
    });
    // Tested before onClick is moved into the property below; after the move the test would no
    // longer be reliable. The tap handler looks the callback up on the clip instead of capturing
    // it.
    if (onClick) {
        GestureHelper::makeClick(clip, [](const std::shared_ptr<rt::DisplayObject>& object) {
            auto self = std::dynamic_pointer_cast<rt::MovieClip>(object);
            if (self && drawn_button::isEnabled(*self)) callClick(self);
        });
    }
    clip->gotoAndStop(drawn_button::normalFrame(0));
    drawn_button::actAsButton(*clip);
    clip->setProperty(CB_CLICK, std::move(onClick));
    clip->setProperty(drawn_button::ENABLED, true);
    setCaption(clip, caption);
    const auto* cursor = setting.get<std::shared_ptr<rt::DisplayObject>>("cursor");
    setCursor(clip, cursor == nullptr ? nullptr : *cursor);
    return clip;
}

void ButtonHelper::setCursor(const std::shared_ptr<rt::MovieClip>& clip, std::shared_ptr<rt::DisplayObject> cursor) {
    if (!clip) return;
    drawn_button::showHandWhileOver(clip);
    // The lambda holds the picture strongly and hands out the same object at each roll-over.
    if (cursor) followWithPointerPicture(clip, [cursor] { return cursor; });
}

void ButtonHelper::setCaption(const std::shared_ptr<rt::MovieClip>& clip, const std::string& caption) {
    if (!clip) return;
    clip->setProperty(BTN_CAPTION, caption);
    drawn_button::writeCaptionUnlessEmpty(*clip, caption);
}

void ButtonHelper::fixHeight(const std::shared_ptr<rt::MovieClip>& clip, double offset, double max) {
    if (!clip) return;
    // The screen's bottom edge is converted to the parent's coordinates, since y is measured
    // there. With bottom 600, height 40 and offset -10, y is 550; a max of 500 lowers it to 500,
    // while a max of 0 sets no limit.
    const double bottom = screenPointInParent(*clip, {0, PanelManager::singleton()->screenHeight()}).y;
    double y = bottom - clip->height() + offset;
    if (max > 0) y = std::min(y, max);
    clip->setY(y);
}

void ButtonHelper::click(const std::shared_ptr<rt::MovieClip>& clip) {
    if (!clip || !drawn_button::isEnabled(*clip)) return;
    showNormal(*clip);
    callClick(clip);
}

void ButtonHelper::enable(const std::shared_ptr<rt::MovieClip>& clip, bool gray) {
    if (clip) drawn_button::setEnabled(*clip, true, gray);
}

void ButtonHelper::disable(const std::shared_ptr<rt::MovieClip>& clip, bool gray) {
    if (clip) drawn_button::setEnabled(*clip, false, gray);
}

// Changes the frame first, because the caption field is looked up in the clip's current frame; the
// kept caption is then written into that field.
void ButtonHelper::showNormal(rt::MovieClip& clip) {
    clip.gotoAndStop(drawn_button::normalFrame(0));
    drawn_button::writeCaptionUnlessEmpty(clip, keptCaption(clip));
}

}  // namespace hovrel
