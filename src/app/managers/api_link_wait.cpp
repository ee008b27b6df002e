/*
 * Decides by opcode whether a request's wait for the link is limited, and builds that limit with
 * its expiry callback.
 */
#include "app/managers/api_link_wait.h"

#include "framework/log/log.h"

#include <array>
#include <string>

namespace hovrel {

bool ApiLinkWait::actsOnInstallation(std::string_view opcode) {
    static constexpr std::array<std::string_view, 9> ACTIONS = {
        "op_device",   "op_mobile_group", "op_mobile_scene",    "ir_operate", "blink_bee",
        "blink_relay", "alarm_cancel",    "alarm_mobile_group", "alarm_all"};
    for (std::string_view action : ACTIONS)
        if (action == opcode) return true;
    return false;
}

Multicaster::WaitLimit ApiLinkWait::limitFor(std::string_view opcode, std::int32_t seq,
                                             std::function<void(std::int32_t seq)> release) {
    if (!actsOnInstallation(opcode)) return {};
    // The callback may run long after this call, so it owns a copy of the opcode instead of the
    // view. An empty `release` is skipped, and the warning is written either way.
    return {ACTION_MAX_WAIT_MS, [name = std::string(opcode), seq, release = std::move(release)](std::int64_t waitedMs) {
                if (release) release(seq);
                Log::warn("Api: " + name + " (seq " + std::to_string(seq) + ") waited " + std::to_string(waitedMs) +
                          " ms for the link; not sent");
            }};
}

}  // namespace hovrel
