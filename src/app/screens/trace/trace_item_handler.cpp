/*
 * Turns one stay and its node into a finished list row, with all texts made once during
 * construction.
 */
#include "app/screens/trace/trace_item_handler.h"

#include "app/managers/language_manager.h"
#include "app/objects/ir_stand_over.h"
#include "app/objects/node.h"
#include "app/screens/logs/day_grouped_order.h"
#include "app/screens/logs/record_texts.h"

namespace hovrel {

namespace {

constexpr std::int64_t SECONDS_PER_MINUTE = 60;

// Integer division drops the rest: a delay of 150 seconds shows as 2 minutes, one of 59 as 0.
std::string stayText(const IRStandOver& stay, const Node& node) {
    return LanguageManager::singleton().translate(
        "info_trace", {{"name", node.name()}, {"delay", std::int64_t{stay.delay()} / SECONDS_PER_MINUTE}});
}

}  // namespace

// The time text and the sort key come from the same wallSeconds.
TraceItemHandler::TraceItemHandler(const IRStandOver& stay, const Node& node, std::int64_t wallSeconds)
    : TextItemHandler(CLASS_NAME,
                      {{"tfTime", RecordTexts::wallDateText("info_time", wallSeconds)}, {"tfName", stayText(stay, node)}},
                      DayGroupedOrder::entryKey(wallSeconds)) {}

}  // namespace hovrel
