/*
 * Drives a drawn button on a movie clip. Settings are stored, and those that change the picture
 * show at once when a clip is bound; onLoaded binds it and applies what was stored before. Pointer
 * gestures and the click, press and doubleClick calls meet in deliver, which checks that the
 * button is enabled and hands the current state to the handler. The clip is held weakly, so
 * drawing code looks it up each time and does nothing without it.
 */
#include "framework/ui/components/button_handler.h"

#include "framework/timer/slice_timer.h"
#include "framework/ui/gesture/gesture_helper.h"
#include "framework/ui/helper/drawn_button.h"
#include "framework/ui/helper/effect_helper.h"
#include "framework/ui/helper/once_listener.h"
#include "framework/ui/helper/pointer_picture.h"
#include "framework/ui/helper/screen_placement.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

#include <algorithm>

namespace hovrel {

ButtonHandler::ButtonHandler(std::string instance, int maxState)
    : ComponentHandler(std::move(instance)), _maxState(std::max(1, maxState)) {}

ButtonHandler::~ButtonHandler() {
    if (_captionUpdate) _captionUpdate->stop();
}

std::weak_ptr<ButtonHandler> ButtonHandler::weakSelf() {
    return std::static_pointer_cast<ButtonHandler>(shared_from_this());
}

void ButtonHandler::onLoaded() {
    ComponentHandler::onLoaded();
    // A surface that is not a movie clip leaves _clip empty, and the button then only stores its
    // settings.
    auto drawn = std::dynamic_pointer_cast<rt::MovieClip>(surface());
    if (!drawn) return;
    // Bound before the steps below, since they reach the clip through clip().
    _clip = drawn;
    registerInput(drawn);
    showNormalFrame();
    drawn_button::actAsButton(*drawn);
    showCaption();
    if (_cursor) installCursor();
    if (!_enable) disable(_gray);
}

void ButtonHandler::registerInput(const std::shared_ptr<rt::MovieClip>& drawn) {
    auto weak = weakSelf();
    // The listeners on the clip capture a weak pointer, so the clip does not keep its handler
    // alive.
    auto restore = [weak](bool withCaption) {
        if (auto self = weak.lock()) {
            self->showNormalFrame();
            if (withCaption) self->showCaption();
        }
    };
    auto onRelease = makeOnceListener(rt::EventType::PointerUp, [restore](rt::Event&) { restore(true); });
    auto onLeave = makeOnceListener(rt::EventType::RollOut, [restore](rt::Event&) { restore(false); });
    drawn->addEventListener(rt::EventType::PointerDown, [weak, onRelease, onLeave](rt::Event& event) {
        auto self = weak.lock();
        auto pressed = self ? self->clip() : nullptr;
        if (!pressed || !self->_enable) return;
        pressed->gotoAndStop(drawn_button::pressedFrame(self->_state));
        if (rt::Stage* stage = pressed->stage()) stage->addEventListener(rt::EventType::PointerUp, onRelease);
        event.currentTarget()->addEventListener(rt::EventType::RollOut, onLeave);
    });
    drawn_button::showHandWhileOver(drawn);
    // Each gesture passes a pointer to a member, not a copy of the handler, so a handler set after
    // load is still found at delivery.
    GestureHelper::makeClick(drawn, [weak](const auto&) {
        if (auto self = weak.lock()) self->deliver(&ButtonHandler::_clickHandler);
    });
    GestureHelper::makeDClick(drawn, [weak](const auto&) {
        if (auto self = weak.lock()) self->deliver(&ButtonHandler::_doubleClickHandler);
    });
    GestureHelper::makePress(drawn, [weak](const auto&) {
        if (auto self = weak.lock()) self->deliver(&ButtonHandler::_pressHandler);
    });
}

void ButtonHandler::deliver(const Handler ButtonHandler::*handler) {
    if (!_enable) return;
    // A copy: the handler may replace itself.
    const Handler call = this->*handler;
    if (call) call(_state);
}

void ButtonHandler::onActived() {
    ComponentHandler::onActived();
    placeOnScreen();
    if (_clicked) {
        // Cleared before the call because click() sets it again if there is still no clip, which
        // leaves the tap waiting for the next activation.
        _clicked = false;
        click();
    }
}

ButtonHandler& ButtonHandler::setMaxState(int max) {
    // At least 1, because setState divides by it.
    _maxState = std::max(1, max);
    return *this;
}

ButtonHandler& ButtonHandler::setCaptions(std::vector<std::string> captions) {
    _captions = std::move(captions);
    showCaption();
    return *this;
}

ButtonHandler& ButtonHandler::setCaption(const std::string& caption) {
    // One copy for each state known now: with _maxState 2 the list holds the caption twice. Call
    // setMaxState first, or the states it adds show empty text.
    return setCaptions(std::vector<std::string>(static_cast<std::size_t>(_maxState), caption));
}

ButtonHandler& ButtonHandler::setClickHandler(Handler handler) {
    _clickHandler = std::move(handler);
    return *this;
}

ButtonHandler& ButtonHandler::setDoubleClickHandler(Handler handler) {
    _doubleClickHandler = std::move(handler);
    return *this;
}

ButtonHandler& ButtonHandler::setPressHandler(Handler handler) {
    _pressHandler = std::move(handler);
    return *this;
}

ButtonHandler& ButtonHandler::setCursor(std::shared_ptr<rt::DisplayObject> picture) {
    if (_cursor && _cursor->parent() != nullptr) _cursor->parent()->removeChild(_cursor);
    _cursor = std::move(picture);
    if (clip()) installCursor();
    return *this;
}

void ButtonHandler::installCursor() {
    if (_cursorInstalled) return;
    _cursorInstalled = true;
    auto weak = weakSelf();
    // The picture is looked up each time the lambda runs, so a later setCursor needs no second
    // installation.
    followWithPointerPicture(clip(), [weak]() -> std::shared_ptr<rt::DisplayObject> {
        auto self = weak.lock();
        return self ? self->_cursor : nullptr;
    });
}

ButtonHandler& ButtonHandler::alignV(int type, double offset) {
    _alignV = type;
    _alignVOffset = offset;
    placeOnScreen();
    return *this;
}

ButtonHandler& ButtonHandler::alignH(int type, double offset) {
    _alignH = type;
    _alignHOffset = offset;
    placeOnScreen();
    return *this;
}

void ButtonHandler::placeOnScreen() const {
    auto drawn = clip();
    if (!drawn) return;
    if (_alignH != -1) alignToScreenEdge(*drawn, _alignH, _alignHOffset);
    if (_alignV != -1) alignToScreenEdge(*drawn, _alignV, _alignVOffset);
}

ButtonHandler& ButtonHandler::click() {
    // Only an enabled button remembers the tap, and as a flag rather than a count: several calls
    // before load give one tap.
    if (_enable && !clip()) _clicked = true;
    return act(&ButtonHandler::_clickHandler);
}

ButtonHandler& ButtonHandler::press() { return act(&ButtonHandler::_pressHandler); }

ButtonHandler& ButtonHandler::doubleClick() { return act(&ButtonHandler::_doubleClickHandler); }

ButtonHandler& ButtonHandler::act(const Handler ButtonHandler::*handler) {
    if (!_enable || !clip()) return *this;
    // The look is refreshed before the handler runs, so a setState made by the handler is what
    // stays on show.
    showNormalFrame();
    showCaption();
    deliver(handler);
    return *this;
}

ButtonHandler& ButtonHandler::enable() {
    _enable = true;
    if (auto drawn = clip()) EffectHelper::removeGray(*drawn);
    return *this;
}

ButtonHandler& ButtonHandler::disable(bool gray) {
    _enable = false;
    // Kept so that onLoaded can repeat this call once there is a clip to grey.
    _gray = gray;
    if (auto drawn = clip(); drawn && gray) EffectHelper::gray(*drawn);
    return *this;
}

ButtonHandler& ButtonHandler::setState(int value) {
    // The second modulo brings negative values into range: with three states, -1 gives -1, then 2,
    // then 2; 4 gives 1, then 4, then 1.
    _state = ((value % _maxState) + _maxState) % _maxState;
    showNormalFrame();
    showCaption();
    return *this;
}

void ButtonHandler::updateCaption() {
    if (!_captionUpdate) {
        auto weak = weakSelf();
        _captionUpdate = SliceTimer::create([weak](double) {
            auto self = weak.lock();
            auto drawn = self ? self->clip() : nullptr;
            // Retry while the clip waits for its caption field; stop once the
            // button or its clip has left.
            if (!drawn || drawn->parent() == nullptr) return false;
            // True keeps the timer going, so the result is inverted: showCaption answers false
            // while the field is missing.
            return !self->showCaption();
        });
    }
    _captionUpdate->start();
}

void ButtonHandler::showNormalFrame() const {
    if (auto drawn = clip()) drawn->gotoAndStop(drawn_button::normalFrame(_state));
}

bool ButtonHandler::showCaption() const {
    auto drawn = clip();
    auto field = drawn ? drawn_button::captionField(*drawn) : nullptr;
    if (!field) return false;
    // setState keeps _state at 0 or above, so the cast is exact; an index past the list writes
    // empty text, which clears the previous state's caption.
    const auto index = static_cast<std::size_t>(_state);
    field->setText(index < _captions.size() ? _captions[index] : std::string());
    return true;
}

}  // namespace hovrel
