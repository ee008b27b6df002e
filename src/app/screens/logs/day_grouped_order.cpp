/*
 * Turns wall-clock seconds into day numbers and sort keys.
 */
#include "app/screens/logs/day_grouped_order.h"

namespace hovrel::DayGroupedOrder {

std::int64_t dayOf(std::int64_t wallSeconds) {
    const std::int64_t day = wallSeconds / SECONDS_PER_DAY;
    // Division rounds toward zero: -1 gives quotient 0 and remainder -1, hence day -1.
    return (wallSeconds % SECONDS_PER_DAY < 0) ? day - 1 : day;
}

std::int64_t entryKey(std::int64_t wallSeconds) { return wallSeconds; }

std::int64_t headerKey(std::int64_t wallSeconds) { return dayOf(wallSeconds) * SECONDS_PER_DAY + SECONDS_PER_DAY - 1; }

}  // namespace hovrel::DayGroupedOrder
