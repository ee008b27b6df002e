#pragma once

#include <cstdint>

namespace hovrel {

// The order of a day-grouped list: dated entry rows under one header row per
// day, days newest first, each header directly above its day's entries, and
// a day's entries newest first. Times are wall-clock seconds (the gateway's
// clock read on the UTC calendar, HelperManager::gatewayClock), so a key is
// the moment of the shown date and time. The list sorts on the keys, largest
// first, with a stable sort: a day's header is always added before its
// entries, so it stays above an entry of the same key (one at 23:59:59).
namespace DayGroupedOrder {

constexpr std::int64_t SECONDS_PER_DAY = 86400;

// The day of a wall-clock moment, counted from 1970-01-01.
std::int64_t dayOf(std::int64_t wallSeconds);
// The key of an entry row: the moment itself.
std::int64_t entryKey(std::int64_t wallSeconds);
// The key of the header row of the moment's day: 23:59:59 of that day.
std::int64_t headerKey(std::int64_t wallSeconds);

}  // namespace DayGroupedOrder

}  // namespace hovrel
