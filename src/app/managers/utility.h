#pragma once

#include "runtime/display/geometry.h"

#include "runtime/json/json_fwd.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace hovrel {

// Formatting helpers of the screens: numbers, dates read in the device's own
// time zone, elapsed times, digits.
class Utility {
public:
    // The device's time zone: its offset from UTC, in seconds, in force at an
    // instant given in seconds since 1970-01-01 00:00 UTC.
    using TimeZone = std::function<std::int64_t(std::int64_t utcSeconds)>;

    // Replaces the device's time zone (tests run in UTC+8 and elsewhere); an
    // empty function goes back to the system's own.
    static void setDeviceTimeZone(TimeZone zone);
    // A zone at a fixed whole-hour offset from UTC.
    static TimeZone fixedTimeZone(int hours);

    // n from 0 up: two digits below 10 ("07"), else its decimal text.
    static std::string fillZero(std::int64_t n);
    // The same for a number given as digits, such as the two-digit texts of
    // formatDateObj ("7" and "07" give "07"); a text that is no whole number
    // from 0 up comes back unchanged.
    static std::string fillZero(std::string_view digits);

    // The instant `sec` (seconds since 1970-01-01 00:00 UTC) on the Gregorian
    // calendar in the device's time zone: "year" (number), "month", "day",
    // "hour", "min", "sec" (two-digit texts) and "week" (0 Sunday to 6).
    // Instants further than about 3000 years from 1970 read as the nearest
    // instant within that range, with an error line; nothing throws.
    static rt::Json formatDateObj(std::int64_t sec);
    // The same fields read on the UTC calendar, whatever the device's zone.
    static rt::Json formatUtcDateObj(std::int64_t sec);

    // now − startTime in seconds; a now of 0 is the device clock's current
    // time, then a startTime of 0 is now.
    static std::int64_t formatElapsedTime(std::int64_t startTime, std::int64_t now = 0);

    // The decimal digits of num (from 0 up), most significant first.
    static std::vector<int> split(std::int64_t num);

    // A second estimate of the server clock, on the device clock. A write is
    // taken when there is no estimate yet or when the server time moved on by
    // more than the device clock did since the last taken write.
    static void setServerTime(std::int64_t sec);
    // The taken server seconds plus the device clock's elapsed time, floored.
    static std::int64_t localTime();

    // The position of `child`'s origin in the coordinates of `container`.
    static rt::Point relativeLocation(const rt::DisplayObject& container, const rt::DisplayObject& child);

    // The sum of the text's UTF-16 code units (an invalid UTF-8 byte counts
    // as U+FFFD).
    static std::int64_t checksum(std::string_view text);

    struct Duration {
        std::int64_t day = 0, hour = 0, min = 0, sec = 0, msec = 0;
        bool operator==(const Duration&) const = default;
    };
    // A duration in milliseconds in days, hours, minutes, seconds and
    // milliseconds; a negative one gives all 0.
    static Duration formatTimeObj(std::int64_t ms);
    // Replaces every "msec", then every "sec", "min", "hour" and "day" in
    // `format` by that part of formatTimeObj(ms), below 10 with a leading "0".
    static std::string formatTime(std::int64_t ms, std::string_view format);

    // Each byte as two lower-case hexadecimal digits.
    static std::string hex2str(std::span<const std::uint8_t> unreadBytes);
    // Each pair of hexadecimal digits as one byte; throws
    // std::invalid_argument for an odd length or a character that is no digit.
    static std::vector<std::uint8_t> str2hex(std::string_view text);

    // The number in Chinese numerals ("一百零五", "负十二").
    static std::string formatChineseNumber(std::int64_t i);
};

}  // namespace hovrel
