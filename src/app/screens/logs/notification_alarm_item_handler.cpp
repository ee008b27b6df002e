/*
 * Fills one detector row of the alarm record at construction: the same wall-clock seconds give
 * both the time shown and the row's sort key, so the two cannot disagree.
 */
#include "app/screens/logs/notification_alarm_item_handler.h"

#include "app/managers/language_manager.h"
#include "app/objects/node.h"
#include "app/screens/logs/day_grouped_order.h"
#include "app/screens/logs/record_texts.h"

namespace hovrel {

NotificationAlarmItemHandler::NotificationAlarmItemHandler(const Node& detector, std::int64_t wallSeconds)
    : TextItemHandler(CLASS_NAME,
                      {{"tfTime", RecordTexts::wallDateText("info_time", wallSeconds)},
                       {"tfName", LanguageManager::singleton().translate(detector.name())}},
                      DayGroupedOrder::entryKey(wallSeconds)) {}

}  // namespace hovrel
