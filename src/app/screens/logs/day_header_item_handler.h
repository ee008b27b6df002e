#pragma once

#include "app/screens/logs/text_item_handler.h"

namespace hovrel {

// The header row of one day of a day-grouped list ("ListItemTraceTime"):
// the day's date ("info_date") in `tfDate`, sorted by DayGroupedOrder.
class DayHeaderItemHandler : public TextItemHandler {
public:
    static constexpr const char* CLASS_NAME = "ListItemTraceTime";

    // `wallSeconds`: any moment of the day on the gateway's wall clock.
    explicit DayHeaderItemHandler(std::int64_t wallSeconds);
};

}  // namespace hovrel
