#pragma once

#include "runtime/json/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace hovrel {

// A date and time of a schedule entry on the gateway's wall clock: the year
// in full, month 1-12, day 1-31, hour and minute.
struct WallClock {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int min = 0;

    bool operator==(const WallClock&) const = default;

    // The moment `seconds` (server seconds) moved by `zoneHours` and read on
    // the UTC calendar; the seconds are dropped.
    static WallClock of(std::int64_t seconds, int zoneHours);
    // The seconds of these fields on the UTC calendar, less `zoneHours`. A day
    // past the end of its month counts on into the next (April 31 is May 1).
    std::int64_t seconds(int zoneHours) const;

    // The phone's present local date and time, to the minute.
    static WallClock deviceNow();
    // `base` with each of "year", "month", "day", "hour" and "min" that
    // `fields` holds as a whole number put in.
    static WallClock fill(const WallClock& base, const rt::Json* fields);
    rt::Json json() const;
};

// The seconds that a schedule's time field (signed 32-bit) can hold.
struct ScheduleSeconds {
    static constexpr std::int64_t EARLIEST = -2147483648LL;  // 1901-12-13 20:45:52 UTC
    static constexpr std::int64_t LATEST = 2147483647LL;     // 2038-01-19 03:14:07 UTC

    static bool fits(std::int64_t seconds) { return seconds >= EARLIEST && seconds <= LATEST; }
};

// The current gateway's whole-hour time zone (8 while there is none).
int gatewayZoneHours();

// A field's text read as a whole signed decimal number; empty or unreadable
// text, or a number outside 32 bits, counts as 0.
int wholeNumberOf(const std::string& text);

}  // namespace hovrel
