#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
}

namespace hovrel {

// Gives a drawn clip the behaviour of a button of several states (one per
// caption) without a component: state s shows frame 2s+1, pressed 2s+2, and
// its caption when that is not empty. Only the gestures whose callbacks are
// given are registered; a tap leaves the state as it is. Everything is kept on
// the clip ("captions", "btnState", "enabled" and the three callbacks), so
// the clip carries its state wherever it goes.
class StateButtonHelper {
public:
    using Callback = std::function<void(const std::shared_ptr<rt::MovieClip>& clip, int state)>;

    static constexpr const char* CB_CLICK = "cbStateButtonClick";
    static constexpr const char* CB_DOUBLE_CLICK = "cbStateButtonDoubleClick";
    static constexpr const char* CB_PRESS = "cbStateButtonPress";

    // Once per clip. Nothing (nullptr) for a missing clip.
    static std::shared_ptr<rt::MovieClip> make(const std::shared_ptr<rt::MovieClip>& clip, std::vector<std::string> captions,
                                               Callback onClick = nullptr, Callback onDoubleClick = nullptr,
                                               Callback onPress = nullptr);
    // Replaces the captions; the current state's caption, when not empty, is
    // written at the first slice at which the clip has its caption field.
    static void setCaption(const std::shared_ptr<rt::MovieClip>& clip, std::vector<std::string> captions);
    // Shows `state`, then calls the callback with it, enabled or not.
    static void click(const std::shared_ptr<rt::MovieClip>& clip, int state);
    static void doubleClick(const std::shared_ptr<rt::MovieClip>& clip, int state);
    static void press(const std::shared_ptr<rt::MovieClip>& clip, int state);
    static int getState(const std::shared_ptr<rt::MovieClip>& clip);
    // As StateHelper::state.
    static void state(const std::shared_ptr<rt::MovieClip>& clip, int state);
    static void enable(const std::shared_ptr<rt::MovieClip>& clip, bool gray = true);
    static void disable(const std::shared_ptr<rt::MovieClip>& clip, bool gray = true);

private:
    static void call(const std::shared_ptr<rt::MovieClip>& clip, const char* callback);
    static void callAt(const std::shared_ptr<rt::MovieClip>& clip, int state, const char* callback);
};

}  // namespace hovrel
