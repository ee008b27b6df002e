#pragma once

#include "runtime/json/json_fwd.h"

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

class Remoter;

// The channel-browsing key ("ir_auto_channel"): a two-state button, 0 idle
// and 1 browsing. A tap starts browsing: every period (the remote control's
// "autoChannelDelay" at the first tap, at least MIN_PERIOD_MS) it sends the
// learned code of the key its entry binds ("bindKey"), until a second tap,
// or the control screen's stopAutoChannel (ScreenRoutes) is found set at a
// tick, or the key's clean-up runs.
struct ChannelBrowserKey {
    static constexpr double MIN_PERIOD_MS = 3000;
    static constexpr const char* CAPTION = "button_caption_remoter_brower";
    static constexpr const char* TIMER = "autoChannelTimer";

    static void make(const std::shared_ptr<rt::MovieClip>& clip, const rt::Json& entry,
                     const std::shared_ptr<Remoter>& remoter);
};

}  // namespace hovrel
