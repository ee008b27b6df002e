/*
 * Keeps the gateway record and a server clock estimate in one process-wide state, and moves server
 * times between zones. setServerTime stores the seconds together with a clock reading, and
 * serverTime adds what has elapsed since that reading. The conversions look up the gateway's zone
 * at each call, so a newly set gateway counts from the next conversion on.
 */
#include "app/managers/helper_manager.h"

#include "app/managers/configure_manager.h"
#include "app/objects/gateway.h"
#include "framework/log/log.h"
#include "framework/misc/process_state.h"
#include "runtime/loop.h"

#include <limits>

namespace hovrel {
namespace {
constexpr std::int64_t SECONDS_PER_HOUR = 3600;
// The server clock's zone when the configuration does not give one.
constexpr int DEFAULT_SERVER_ZONE = 8;

struct HelperState {
    std::shared_ptr<Gateway> gateway;
    std::int64_t serverSeconds = 0;
    std::int64_t clockMarkMs = 0;
};

HelperState& state() {
    static HelperState instance;
    static const bool registered = [] {
        // Assigning a fresh state drops the gateway reference and sets both times back to 0.
        registerProcessStateReset([] { instance = HelperState{}; });
        return true;
    }();
    (void)registered;
    return instance;
}

int gatewayZone() {
    const auto& current = state().gateway;
    return current ? current->timezone() : HelperManager::DEFAULT_GATEWAY_ZONE;
}

int serverZone() {
    // Read at each call, so a missing setting writes its error line at every conversion.
    if (auto zone = ConfigureManager::singleton().getInt("settings.server_timezone")) return *zone;
    Log::error("configuration: no \"settings\" \"server_timezone\"; the server zone is taken as",
               DEFAULT_SERVER_ZONE);
    return DEFAULT_SERVER_ZONE;
}
}  // namespace

const std::shared_ptr<Gateway>& HelperManager::gateway() { return state().gateway; }

void HelperManager::setGateway(std::shared_ptr<Gateway> gateway) { state().gateway = std::move(gateway); }

void HelperManager::setServerTime(std::int64_t sec) {
    state().serverSeconds = sec;
    state().clockMarkMs = rt::Loop::current().nowMs();
}

std::int64_t HelperManager::serverTime() {
    const std::int64_t elapsedMs = rt::Loop::current().nowMs() - state().clockMarkMs;
    // The server seconds plus elapsedMs / 1000, cut toward zero, without
    // multiplying the seconds up (they come from the server).
    const std::int64_t whole = state().serverSeconds + elapsedMs / 1000;
    const std::int64_t fractionMs = elapsedMs % 1000;
    // The sum and the remainder can differ in sign, and the cut toward zero then needs a
    // correction. With -10 seconds kept and 2500 ms elapsed, whole is -8 and the exact time -7.5,
    // which cuts to -7.
    if (whole < 0 && fractionMs > 0) return whole + 1;
    if (whole > 0 && fractionMs < 0) return whole - 1;
    return whole;
}

std::int64_t HelperManager::localTime(std::int64_t sec) {
    // With the server in zone 8 and the gateway in zone 1, 7 hours or 25200 seconds are taken off.
    return sec - (serverZone() - gatewayZone()) * SECONDS_PER_HOUR;
}

std::int64_t HelperManager::gatewayClock(std::int64_t sec) {
    const std::int64_t shift = std::int64_t{gatewayZone()} * SECONDS_PER_HOUR;
    std::int64_t moved = 0;
    // A shift of 0 cannot overflow, so the sign of the shift tells which end of the range was
    // passed.
    if (__builtin_add_overflow(sec, shift, &moved))
        return shift > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return moved;
}

}  // namespace hovrel
