#pragma once

#include "framework/net/multicaster/multicaster.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace hovrel {

// Requests that act on the installation (switch, run, blink, alarm) may wait
// only so long for a link that is down: a light that goes on half a minute
// after the tap is worse than one that does not go on.
struct ApiLinkWait {
    static constexpr std::int64_t ACTION_MAX_WAIT_MS = 10000;

    static bool actsOnInstallation(std::string_view opcode);

    // The wait limit of the request `opcode` sent as `seq`: none for most;
    // for an action, one whose expiry runs `release` with `seq` and writes
    // one line.
    static Multicaster::WaitLimit limitFor(std::string_view opcode, std::int32_t seq,
                                           std::function<void(std::int32_t seq)> release);
};

}  // namespace hovrel
