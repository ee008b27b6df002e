#pragma once

#include <cstdint>
#include <memory>

namespace hovrel {

class Gateway;

// What the screens share about the logged-in installation: its gateway
// record, an estimate of the server clock, and the move of a server time into
// the gateway's time zone.
class HelperManager {
public:
    // The zone of a gateway that does not say otherwise, in whole hours.
    static constexpr int DEFAULT_GATEWAY_ZONE = 8;

    // The gateway of the logged-in account (the cache's record, so always its
    // latest version); null until the first login.
    static const std::shared_ptr<Gateway>& gateway();
    static void setGateway(std::shared_ptr<Gateway> gateway);

    // Keeps `sec` (server seconds) with the monotonic clock's reading now.
    static void setServerTime(std::int64_t sec);
    // The kept server seconds plus the whole seconds elapsed on the monotonic
    // clock since; before any write, the seconds since the application began.
    static std::int64_t serverTime();

    // `sec` of the server clock in the gateway's zone: moved by the configured
    // "server_timezone" less the gateway's `timezone`, in hours. Without a
    // gateway the zone is DEFAULT_GATEWAY_ZONE.
    static std::int64_t localTime(std::int64_t sec);

    // `sec` of the server clock as the gateway's wall clock reads it, to be
    // read on the UTC calendar: moved by the gateway's `timezone` hours
    // (DEFAULT_GATEWAY_ZONE without a gateway), whatever the phone's own zone.
    // Saturates at the ends of the 64-bit range.
    static std::int64_t gatewayClock(std::int64_t sec);
};

}  // namespace hovrel
