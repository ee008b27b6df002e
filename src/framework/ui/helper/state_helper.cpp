/*
 * Shows one state of a clip by keeping the captions and the current state as properties on the
 * clip itself, so the helper has no data of its own and a state is always checked against the
 * captions stored there.
 */
#include "framework/ui/helper/state_helper.h"

#include "framework/ui/helper/drawn_button.h"
#include "runtime/display/movie_clip.h"

namespace hovrel {

std::shared_ptr<rt::MovieClip> StateHelper::make(const std::shared_ptr<rt::MovieClip>& clip, std::vector<std::string> captions,
                                                 int st) {
    if (!clip) return nullptr;
    // The captions go in before the state, because state() checks its range against them; the
    // other way round, a clip without captions would turn any `st` into 0.
    clip->setProperty(CAPTIONS, std::move(captions));
    state(clip, st);
    return clip;
}

int StateHelper::getState(const std::shared_ptr<rt::MovieClip>& clip) {
    const int* current = clip ? clip->propertyAs<int>(BTN_STATE) : nullptr;
    return current == nullptr ? 0 : *current;
}

void StateHelper::state(const std::shared_ptr<rt::MovieClip>& clip, int state) {
    if (!clip) return;
    const auto count = static_cast<int>(captionsOf(*clip).size());
    // With three captions, states 0 to 2 pass and 3 becomes 0; with no captions every state
    // becomes 0.
    if (state < 0 || state >= count) state = 0;
    clip->setProperty(BTN_STATE, state);
    clip->gotoAndStop(drawn_button::normalFrame(state));
    drawn_button::writeCaptionUnlessEmpty(*clip, captionOf(*clip, state));
}

const std::vector<std::string>& StateHelper::captionsOf(const rt::MovieClip& clip) {
    // Static, so that the returned reference outlives the call.
    static const std::vector<std::string> none;
    const auto* captions = clip.propertyAs<std::vector<std::string>>(CAPTIONS);
    return captions == nullptr ? none : *captions;
}

std::string StateHelper::captionOf(const rt::MovieClip& clip, int state) {
    const auto& captions = captionsOf(clip);
    return state >= 0 && state < static_cast<int>(captions.size()) ? captions[static_cast<std::size_t>(state)] : std::string();
}

}  // namespace hovrel
