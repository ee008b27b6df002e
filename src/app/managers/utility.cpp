/*
 * Turns numbers, instants, durations and bytes into display texts and fields, and estimates the
 * server's clock. A date is first clamped to the calendar range, then shifted by the zone offset,
 * and only then split into fields as if it were UTC. The replaceable time zone and the clock
 * estimate share one process-wide state object, which a process state reset returns to its
 * defaults. Current time comes from the current loop's wall clock, so both the estimate and the
 * default elapsed time follow that clock.
 */
#include "app/managers/utility.h"

#include "framework/log/log.h"
#include "framework/misc/process_state.h"
#include "runtime/display/display_object.h"
#include "runtime/json/json.h"
#include "runtime/loop.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace hovrel {
namespace {
// Instants further than this from 1970 (about 3000 years) are outside the
// calendar that formatDateObj reads.
constexpr std::int64_t CALENDAR_LIMIT_SECONDS = 100'000'000'000;

// `sec`, or the nearest instant within the calendar, with an error line.
std::int64_t withinCalendar(std::int64_t sec) {
    if (sec >= -CALENDAR_LIMIT_SECONDS && sec <= CALENDAR_LIMIT_SECONDS) return sec;
    Log::error("Utility: the time " + std::to_string(sec) +
               " lies outside the calendar; showing the nearest time within it");
    return std::clamp(sec, -CALENDAR_LIMIT_SECONDS, CALENDAR_LIMIT_SECONDS);
}

// The date fields of `sec` read on the UTC calendar; `sec` lies at most a
// day beyond the calendar's limits.
rt::Json calendarFields(std::int64_t sec) {
    using namespace std::chrono;
    const sys_seconds instant{seconds{sec}};
    // `floor` rounds towards the past, so the time of day is not negative before 1970: -1 falls on
    // 1969-12-31 and leaves 23:59:59.
    const auto day = floor<days>(instant);
    const year_month_day date{day};
    const hh_mm_ss time{instant - day};
    return {
        {"year", static_cast<int>(date.year())},
        {"month", Utility::fillZero(static_cast<unsigned>(date.month()))},
        {"day", Utility::fillZero(static_cast<unsigned>(date.day()))},
        {"week", weekday{day}.c_encoding()},
        {"hour", Utility::fillZero(time.hours().count())},
        {"min", Utility::fillZero(time.minutes().count())},
        {"sec", Utility::fillZero(time.seconds().count())},
    };
}

// Asks the system for the offset in force at that very instant, so daylight saving follows the
// date shown, not today's. If the conversion fails, the offset is 0 and the date reads as UTC.
std::int64_t systemZoneOffset(std::int64_t utcSeconds) {
    const std::time_t instant = static_cast<std::time_t>(utcSeconds);
    std::tm parts{};
    if (localtime_r(&instant, &parts) == nullptr) return 0;
    return parts.tm_gmtoff;
}

// One reading of both clocks at the same moment. `taken` tells a real reading from the initial
// zeros.
struct ServerClockEstimate {
    bool taken = false;
    std::int64_t serverSeconds = 0;
    std::int64_t deviceMs = 0;
};

struct UtilityState {
    Utility::TimeZone zone;
    ServerClockEstimate estimate;
};

// The reset is registered once, at the first use. It assigns fresh contents to the same object, so
// references returned here stay valid, but they then show an empty zone and no estimate.
UtilityState& state() {
    static UtilityState instance;
    static const bool registered = [] {
        registerProcessStateReset([] { instance = UtilityState{}; });
        return true;
    }();
    (void)registered;
    return instance;
}

std::int64_t deviceZoneOffset(std::int64_t utcSeconds) {
    const auto& zone = state().zone;
    return zone ? zone(utcSeconds) : systemZoneOffset(utcSeconds);
}

std::int64_t deviceClockMs() { return rt::Loop::current().wallClockMs(); }

// Plain division rounds towards zero; this rounds down. -1500 / 1000 gives -1 with a remainder, so
// the result is -2. `b` must not be 0.
std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

void replaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement is not searched again. `from`
    // must not be empty, or the loop would never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Next code point of UTF-8 `text` from `at`, moving `at` past it; an invalid
// sequence gives U+FFFD and moves one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[at]);
    // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot start a
    // sequence.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return REPLACEMENT;
    }
    // Keeps the payload bits of the lead byte: five, four or three for lengths 2, 3 and 4. E2 82
    // AC starts with 0x2 and ends as 0x20AC.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next >> 6) != 0x2) {
            ++at;
            return REPLACEMENT;
        }
        point = (point << 6) | (next & 0x3F);
    }
    // The smallest code point that needs each length, indexed by length. It refuses overlong
    // forms: C0 80 decodes to 0, below the 0x80 required of two bytes.
    static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < SMALLEST[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        ++at;
        return REPLACEMENT;
    }
    at += length;
    return point;
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Chinese numerals of 1 to 9999; `leading` drops the "一" of "一十" at the
// very start of the number (10 is "十", 110 is "一百一十").
std::string chineseBelowTenThousand(std::uint64_t n, bool leading) {
    static const char* const DIGITS[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    static const char* const UNITS[] = {"千", "百", "十", ""};
    static constexpr std::uint64_t PLACES[] = {1000, 100, 10, 1};
    std::string text;
    bool pendingZero = false;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t digit = n / PLACES[i] % 10;
        if (digit == 0) {
            // A zero is only noted here and written before the next non-zero digit. 1005 thus
            // becomes "一千零五" with a single "零", while leading and trailing zeros write nothing.
            pendingZero = !text.empty();
            continue;
        }
        if (pendingZero) text += DIGITS[0];
        pendingZero = false;
        if (!(leading && text.empty() && digit == 1 && PLACES[i] == 10)) text += DIGITS[digit];
        text += UNITS[i];
    }
    return text;
}

// Chinese numerals of n ≥ 1, in groups of 亿 (10^8) and 万 (10^4).
std::string chinesePositive(std::uint64_t n, bool leading) {
    struct Group {
        std::uint64_t size;
        const char* unit;
    };
    static constexpr Group GROUPS[] = {{100'000'000, "亿"}, {10'000, "万"}};
    for (const auto& group : GROUPS) {
        if (n < group.size) continue;
        // The count of a group may itself exceed the group's size, hence the recursion: 10^16
        // becomes "一亿亿". Only this first part inherits `leading`, so 100010 starts with "十万" but
        // ends in "一十".
        std::string text = chinesePositive(n / group.size, leading) + group.unit;
        const std::uint64_t rest = n % group.size;
        if (rest == 0) return text;
        // A remainder without a digit in its highest place needs a "零": 100005 leaves 5, below
        // 1000, and gives "十万零五".
        if (rest < group.size / 10) text += "零";
        return text + chinesePositive(rest, false);
    }
    return chineseBelowTenThousand(n, leading);
}
}  // namespace

void Utility::setDeviceTimeZone(TimeZone zone) { state().zone = std::move(zone); }

// The offset is captured by value and the instant ignored, so such a zone has no daylight saving;
// 8 gives 28800 at any time.
Utility::TimeZone Utility::fixedTimeZone(int hours) {
    return [offset = std::int64_t{hours} * 3600](std::int64_t) { return offset; };
}

std::string Utility::fillZero(std::int64_t n) {
    if (n >= 0 && n < 10) return "0" + std::to_string(n);
    return std::to_string(n);
}

std::string Utility::fillZero(std::string_view digits) {
    std::int64_t n = 0;
    const auto* end = digits.data() + digits.size();
    auto result = std::from_chars(digits.data(), end, n);
    // The whole text must be a number, so "7a" is returned as it is. The minus sign is refused
    // separately because "-0" would otherwise parse as 0 and come back as "00".
    if (digits.empty() || digits.front() == '-' || result.ec != std::errc() || result.ptr != end) {
        return std::string(digits);
    }
    return fillZero(n);
}

rt::Json Utility::formatDateObj(std::int64_t sec) {
    sec = withinCalendar(sec);
    // Adding the offset lets the UTC calendar show local time: in a UTC+8 zone, instant 0 reads as
    // hour "08" on 1 January 1970.
    return calendarFields(sec + deviceZoneOffset(sec));
}

rt::Json Utility::formatUtcDateObj(std::int64_t sec) { return calendarFields(withinCalendar(sec)); }

std::int64_t Utility::formatElapsedTime(std::int64_t startTime, std::int64_t now) {
    // `now` must be settled first, since a `startTime` of 0 copies it and makes the result 0.
    if (now == 0) now = deviceClockMs() / 1000;
    if (startTime == 0) startTime = now;
    return now - startTime;
}

std::vector<int> Utility::split(std::int64_t num) {
    if (num < 0) throw std::invalid_argument("split needs a whole number from 0 up");
    std::vector<int> digits;
    for (const char c : std::to_string(num)) digits.push_back(c - '0');
    return digits;
}

void Utility::setServerTime(std::int64_t sec) {
    auto& estimate = state().estimate;
    const std::int64_t now = deviceClockMs();
    // Keeps the estimate that runs furthest ahead. After 100 s taken at device time 5000 ms, 101 s
    // at 6500 ms is dropped (1500 >= 1000), but 102 s is taken (1500 < 2000).
    if (estimate.taken && now - estimate.deviceMs >= (sec - estimate.serverSeconds) * 1000) return;
    estimate = {true, sec, now};
}

std::int64_t Utility::localTime() {
    const auto& estimate = state().estimate;
    // Without an estimate both stored values are 0, so this is the device clock in seconds.
    // Flooring matters when the device clock was set back behind the reading.
    return estimate.serverSeconds + floorDivide(deviceClockMs() - estimate.deviceMs, 1000);
}

rt::Point Utility::relativeLocation(const rt::DisplayObject& container, const rt::DisplayObject& child) {
    return container.globalToLocal(child.localToGlobal({0, 0}));
}

std::int64_t Utility::checksum(std::string_view text) {
    std::int64_t sum = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t point = nextCodePoint(text, at);
        if (point < 0x10000) {
            sum += point;
        } else {
            // Beyond U+FFFF a character counts as its two surrogates: U+1F600 adds 0xD83D and
            // 0xDE00.
            const char32_t offset = point - 0x10000;
            sum += 0xD800 + (offset >> 10);
            sum += 0xDC00 + (offset & 0x3FF);
        }
    }
    return sum;
}

Utility::Duration Utility::formatTimeObj(std::int64_t ms) {
    if (ms < 0) return {};
    // Days are not wrapped, the smaller units are: 90,061,001 ms is 1 day, 1 hour, 1 minute, 1
    // second and 1 millisecond.
    return {ms / 86'400'000, ms / 3'600'000 % 24, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000};
}

std::string Utility::formatTime(std::int64_t ms, std::string_view format) {
    const Duration parts = formatTimeObj(ms);
    std::string text(format);
    // "msec" must go before "sec", which it contains; otherwise its tail would be replaced and a
    // stray "m" left.
    replaceAll(text, "msec", fillZero(parts.msec));
    replaceAll(text, "sec", fillZero(parts.sec));
    replaceAll(text, "min", fillZero(parts.min));
    replaceAll(text, "hour", fillZero(parts.hour));
    replaceAll(text, "day", fillZero(parts.day));
    return text;
}

std::string Utility::hex2str(std::span<const std::uint8_t> unreadBytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(unreadBytes.size() * 2);
    for (const std::uint8_t byte : unreadBytes) {
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 0x0F];
    }
    return text;
}

// Reverses `hex2str`, high digit first: "2f" gives 2 * 16 + 15 = 47. Upper-case digits are read
// too, though `hex2str` writes lower case.
std::vector<std::uint8_t> Utility::str2hex(std::string_view text) {
    if (text.size() % 2 != 0) throw std::invalid_argument("hexadecimal text of odd length");
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = hexDigitValue(text[i]);
        const int low = hexDigitValue(text[i + 1]);
        if (high < 0 || low < 0) throw std::invalid_argument("not a hexadecimal digit in \"" + std::string(text) + "\"");
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

std::string Utility::formatChineseNumber(std::int64_t i) {
    // Zero is answered here because `chinesePositive` would give an empty text for it.
    if (i == 0) return "零";
    // Negating in unsigned arithmetic keeps the smallest number in range.
    const std::uint64_t magnitude = i < 0 ? 0 - static_cast<std::uint64_t>(i) : static_cast<std::uint64_t>(i);
    return (i < 0 ? "负" : "") + chinesePositive(magnitude, true);
}

}  // namespace hovrel
