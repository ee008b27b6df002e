/*
 * Converts between seconds since 1970 in UTC and the wall-clock fields of a zone in whole hours,
 * using integer calendar arithmetic. WallClock::of adds the zone and splits the result into days
 * and a rest; seconds goes the other way. fill and json carry the fields in and out of JSON. The
 * two functions at the end serve the editors with the gateway's zone and with numbers typed as
 * text.
 */
#include "app/screens/schedule/schedule_time.h"

#include "app/managers/helper_manager.h"
#include "app/managers/utility.h"
#include "app/objects/gateway.h"
#include "runtime/loop.h"

#include <charconv>

namespace hovrel {
namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86400;

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar
// (month 1-12, day counted on from the first of the month).
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // Years are counted from 1 March, which puts the leap day at the end; January and February
    // belong to the year before.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // Counts days from 1 March: 1 April gives (153 + 2) / 5 + 0 = 31.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 era is 4 and dayOfEra 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

WallClock civilFromDays(std::int64_t days, int hour, int min) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // The corrections keep a leap day in its own year: day 1460 gives 1459 / 365 = 3, not 4.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthShifted = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthShifted + 2) / 5 + 1;
    const std::int64_t month = monthShifted < 10 ? monthShifted + 3 : monthShifted - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day), hour, min};
}

// Rounds down where plain division rounds toward zero: -1 by 86400 gives -1, so the second before
// 1970 falls on the previous day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

std::optional<int> fieldOf(const rt::Json& fields, const char* key) {
    auto found = fields.find(key);
    if (found == fields.end()) return std::nullopt;
    if (found->is_number_integer()) return found->get<int>();
    if (found->is_string()) {
        const std::string& text = found->get_ref<const std::string&>();
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number: "07" gives 7, while "7h" and "+7" give nothing.
        if (error == std::errc() && end == text.data() + text.size()) return value;
    }
    return std::nullopt;
}

}  // namespace

WallClock WallClock::of(std::int64_t seconds, int zoneHours) {
    const std::int64_t moved = seconds + static_cast<std::int64_t>(zoneHours) * 3600;
    // For 0 seconds in zone -5, moved is -18000, days is -1 and inDay 68400: 19:00 on 1969-12-31.
    const std::int64_t days = floorDiv(moved, SECONDS_PER_DAY);
    const std::int64_t inDay = moved - days * SECONDS_PER_DAY;
    return civilFromDays(days, static_cast<int>(inDay / 3600), static_cast<int>(inDay % 3600 / 60));
}

std::int64_t WallClock::seconds(int zoneHours) const {
    // Months outside 1-12 carry into the year, as days past a month's end carry into the next month.
    const std::int64_t monthIndex = static_cast<std::int64_t>(month) - 1;
    // Month 13 becomes January of the next year, month 0 December of the year before.
    const std::int64_t fullYear = year + floorDiv(monthIndex, 12);
    const std::int64_t days = daysFromCivil(fullYear, monthIndex - floorDiv(monthIndex, 12) * 12 + 1, 1) + (day - 1);
    return days * SECONDS_PER_DAY + static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(min) * 60 -
           static_cast<std::int64_t>(zoneHours) * 3600;
}

WallClock WallClock::deviceNow() {
    const rt::Json now = Utility::formatDateObj(rt::Loop::current().wallClockMs() / 1000);
    return fill(WallClock{}, &now);
}

WallClock WallClock::fill(const WallClock& base, const rt::Json* fields) {
    WallClock filled = base;
    if (fields == nullptr || !fields->is_object()) return filled;
    const std::pair<const char*, int WallClock::*> keys[] = {
        {"year", &WallClock::year}, {"month", &WallClock::month}, {"day", &WallClock::day},
        {"hour", &WallClock::hour}, {"min", &WallClock::min},
    };
    // Unreadable fields keep the base value. Ranges are not checked: an hour of 25 stays 25, and
    // seconds carries it into the next day.
    for (const auto& [key, member] : keys)
        if (const auto value = fieldOf(*fields, key)) filled.*member = *value;
    return filled;
}

rt::Json WallClock::json() const { return {{"year", year}, {"month", month}, {"day", day}, {"hour", hour}, {"min", min}}; }

int gatewayZoneHours() {
    const auto& gateway = HelperManager::gateway();
    return gateway ? gateway->timezone() : HelperManager::DEFAULT_GATEWAY_ZONE;
}

int wholeNumberOf(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars accepts a minus but no plus, so one plus is skipped by hand. "+-5" is refused, as
    // it would otherwise pass as -5.
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && *begin == '-') return 0;
    }
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Empty text, trailing characters and overflow give 0; "-3" gives -3.
    return error == std::errc() && stop == end && begin != end ? value : 0;
}

}  // namespace hovrel
