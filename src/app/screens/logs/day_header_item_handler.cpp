/*
 * Builds a row from a formatted date and a sort key that is the same for every moment of the day.
 */
#include "app/screens/logs/day_header_item_handler.h"

#include "app/screens/logs/day_grouped_order.h"
#include "app/screens/logs/record_texts.h"

namespace hovrel {

DayHeaderItemHandler::DayHeaderItemHandler(std::int64_t wallSeconds)
    : TextItemHandler(CLASS_NAME, {{"tfDate", RecordTexts::wallDateText("info_date", wallSeconds)}},
                      DayGroupedOrder::headerKey(wallSeconds)) {}

}  // namespace hovrel
