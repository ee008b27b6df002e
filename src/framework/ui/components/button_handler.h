#pragma once

#include "framework/ui/component_handler.h"
#include "runtime/display/event_dispatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class MovieClip;
}  // namespace rt

namespace hovrel {

class SliceTimer;

// A drawn button of one or more states: state s shows frame 2s+1, pressed
// frame 2s+2, and its caption (empty when it has none) in the child text
// field "tfCaption". It takes taps, double taps and presses (the gestures of
// GestureHelper, all three always registered, so two quick taps are a double
// tap); a tap leaves the state as it is. A disabled button is grey (unless
// disabled without grey), shows no pressed look and ignores every gesture and
// call. Settings made before load are kept and applied at load.
class ButtonHandler : public ComponentHandler {
public:
    // Receives the state current at the delivery.
    using Handler = std::function<void(int state)>;

    explicit ButtonHandler(std::string instance, int maxState = 1);
    ~ButtonHandler() override;

    void onLoaded() override;
    void onActived() override;

    ButtonHandler& setMaxState(int max);
    // Caption s for state s; missing entries show as empty text.
    ButtonHandler& setCaptions(std::vector<std::string> captions);
    // The same caption for every state.
    ButtonHandler& setCaption(const std::string& caption);
    ButtonHandler& setClickHandler(Handler handler);
    ButtonHandler& setDoubleClickHandler(Handler handler);
    ButtonHandler& setPressHandler(Handler handler);
    // A picture shown in place of the system pointer while over the button.
    ButtonHandler& setCursor(std::shared_ptr<rt::DisplayObject> picture);
    // Keeps the clip's bottom (ALIGN_BOTTOM) or top (ALIGN_TOP) edge on the
    // screen's, plus offset, at load and at every activation; alignH the same
    // for ALIGN_RIGHT and ALIGN_LEFT.
    ButtonHandler& alignV(int type, double offset = 0);
    ButtonHandler& alignH(int type, double offset = 0);

    // Runs the tap handler as a tap would; before load it waits for the
    // owner's next activation.
    ButtonHandler& click();
    // The same for the press and double-tap handlers (dropped before load).
    ButtonHandler& press();
    ButtonHandler& doubleClick();

    ButtonHandler& enable();
    ButtonHandler& disable(bool gray = true);
    bool isEnabled() const { return _enable; }

    int state() const { return _state; }
    // The state modulo the number of states; calls no handler.
    ButtonHandler& setState(int value);

    // Shows the caption at the next slice, retrying at each slice until the
    // clip has its caption field; stops once the clip has left its owner.
    void updateCaption();

protected:
    // The bound clip; nullptr before load (or without a clip of that name).
    std::shared_ptr<rt::MovieClip> clip() const { return _clip.lock(); }

private:
    std::weak_ptr<ButtonHandler> weakSelf();
    void registerInput(const std::shared_ptr<rt::MovieClip>& clip);
    // Calls the handler with the current state unless disabled.
    void deliver(const Handler ButtonHandler::*handler);
    // click(), press() and doubleClick() on a loaded button.
    ButtonHandler& act(const Handler ButtonHandler::*handler);
    void showNormalFrame() const;
    bool showCaption() const;
    void placeOnScreen() const;
    void installCursor();

    int _state = 0;
    int _maxState;
    std::vector<std::string> _captions;
    Handler _clickHandler;
    Handler _doubleClickHandler;
    Handler _pressHandler;
    bool _clicked = false;
    bool _enable = true;
    bool _gray = true;
    std::shared_ptr<rt::DisplayObject> _cursor;
    bool _cursorInstalled = false;
    int _alignV = -1;
    double _alignVOffset = 0;
    int _alignH = -1;
    double _alignHOffset = 0;

    std::weak_ptr<rt::MovieClip> _clip;
    std::shared_ptr<SliceTimer> _captionUpdate;
};

}  // namespace hovrel
