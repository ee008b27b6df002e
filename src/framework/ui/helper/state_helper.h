#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
}

namespace hovrel {

// A clip that shows one of several states (frame 2s+1) with the state's
// caption, and takes no input. It keeps its captions and state on the clip
// ("captions", "btnState"), shared with StateButtonHelper. Captions that are
// empty leave the caption field's text as it is.
class StateHelper {
public:
    static constexpr const char* CAPTIONS = "captions";
    static constexpr const char* BTN_STATE = "btnState";

    // Nothing (nullptr) for a missing clip.
    static std::shared_ptr<rt::MovieClip> make(const std::shared_ptr<rt::MovieClip>& clip, std::vector<std::string> captions,
                                               int st = 0);
    // 0 when the clip has no state.
    static int getState(const std::shared_ptr<rt::MovieClip>& clip);
    // A state outside 0..number of captions - 1 becomes 0; calls nothing.
    static void state(const std::shared_ptr<rt::MovieClip>& clip, int state);

    // The clip's captions (empty when it has none).
    static const std::vector<std::string>& captionsOf(const rt::MovieClip& clip);
    // Caption `state`, empty when there is none.
    static std::string captionOf(const rt::MovieClip& clip, int state);
};

}  // namespace hovrel
