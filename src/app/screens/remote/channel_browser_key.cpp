/*
 * Repeats a learned code on a timer kept as a property of the key's clip. A tap goes to
 * `toggle()`, which starts or stops that timer, and each `tick()` checks the shared stop flag
 * before sending. The flag belongs to the route's provider and is reached by pointer, so a write
 * from either side is seen by the other.
 */
#include "app/screens/remote/channel_browser_key.h"

#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/objects/remoter.h"
#include "app/screens/remote/key_entry.h"
#include "app/screens/remote/learned_code.h"
#include "app/screens/remote/remoter_button_factory.h"
#include "app/screens/screen_routes.h"
#include "framework/timer/game_timer.h"
#include "framework/ui/helper/state_button_helper.h"
#include "runtime/display/movie_clip.h"

#include <algorithm>

namespace hovrel {
namespace {

constexpr int STATE_IDLE = 0;
constexpr int STATE_BROWSING = 1;

bool* stopFlag() {
    const auto& flag = ScreenRoutes::current().stopAutoChannel;
    // Null when no route is set; callers then browse without an outside stop.
    return flag ? flag() : nullptr;
}

std::shared_ptr<GameTimer> timerOf(const rt::MovieClip& clip) {
    const auto* timer = clip.propertyAs<std::shared_ptr<GameTimer>>(ChannelBrowserKey::TIMER);
    return timer ? *timer : nullptr;
}

// One browsing step; false ends browsing.
bool tick(const std::weak_ptr<rt::MovieClip>& weakClip, const Remoter& remoter, const std::string& bindKey) {
    auto clip = weakClip.lock();
    if (!clip) return false;
    if (const bool* stop = stopFlag(); stop && *stop) {
        StateButtonHelper::state(clip, STATE_IDLE);
        return false;
    }
    // Looked up at every tick, so a newly learned code is picked up. With no code the tick sends
    // nothing and browsing goes on.
    if (auto code = learnedCode(remoter, bindKey)) Api::irOperate(code->ir, {code->slot});
    return true;
}

void toggle(const std::shared_ptr<rt::MovieClip>& clip, int state, const std::shared_ptr<Remoter>& remoter,
            const std::string& bindKey) {
    if (state != STATE_IDLE) {
        if (auto timer = timerOf(*clip)) timer->stop();
        StateButtonHelper::state(clip, STATE_IDLE);
        return;
    }
    auto timer = timerOf(*clip);
    if (!timer) {
        // Fixed when the timer is first made: a delay of 1000 becomes 3000, while 5000 stays.
        // Later taps reuse the timer and its period.
        const double period = std::max<double>(remoter->autoChannelDelay(), ChannelBrowserKey::MIN_PERIOD_MS);
        // The clip owns the timer, so the timer's callback must not own the clip.
        std::weak_ptr<rt::MovieClip> weakClip = clip;
        timer = std::make_shared<GameTimer>(period, [weakClip, remoter, bindKey](double) {
            return tick(weakClip, *remoter, bindKey);
        });
        clip->setProperty(ChannelBrowserKey::TIMER, timer);
    }
    timer->start();
    // A flag left set from an earlier stop would end browsing at the first tick.
    if (bool* stop = stopFlag()) *stop = false;
    StateButtonHelper::state(clip, STATE_BROWSING);
}

}  // namespace

void ChannelBrowserKey::make(const std::shared_ptr<rt::MovieClip>& clip, const rt::Json& entry,
                             const std::shared_ptr<Remoter>& remoter) {
    const std::string caption = LanguageManager::singleton().translate(CAPTION);
    const std::string bindKey = entryText(entry, "bindKey");
    StateButtonHelper::make(
        clip, {caption, caption},
        [remoter, bindKey](const std::shared_ptr<rt::MovieClip>& key, int state) { toggle(key, state, remoter, bindKey); },
        [](const std::shared_ptr<rt::MovieClip>&, int) {}, [](const std::shared_ptr<rt::MovieClip>&, int) {});
    std::weak_ptr<rt::MovieClip> weakClip = clip;
    clip->setProperty(RemoterButtonFactory::ON_CLEAR, RemoterButtonFactory::Cleanup([weakClip] {
                          auto key = weakClip.lock();
                          if (!key) return;
                          if (auto timer = timerOf(*key)) timer->stop();
                          StateButtonHelper::state(key, STATE_IDLE);
                      }));
    StateButtonHelper::state(clip, STATE_IDLE);
}

}  // namespace hovrel
