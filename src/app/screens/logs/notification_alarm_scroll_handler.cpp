/*
 * Supplies the alarm's parts of the day-grouped list: the Alarm gives the ids of the hits, each
 * IRLog gives a node id and a time, and these become one row. The stored alarm id serves both as
 * the container to load and as the filter for updates.
 */
#include "app/screens/logs/notification_alarm_scroll_handler.h"

#include "app/objects/accessor_wrapper.h"
#include "app/objects/alarm.h"
#include "app/objects/ir_log.h"
#include "app/screens/logs/notification_alarm_item_handler.h"

namespace hovrel {

NotificationAlarmScrollHandler::NotificationAlarmScrollHandler(std::string instance)
    : DayGroupedScrollHandler(std::move(instance), TASK_KEY) {}

std::vector<std::string> NotificationAlarmScrollHandler::entryIds(const AccessorObject& container) const {
    const auto* alarm = dynamic_cast<const Alarm*>(&container);
    return alarm ? alarm->alarms() : std::vector<std::string>{};
}

std::optional<DayGroupedScrollHandler::Entry> NotificationAlarmScrollHandler::entryOf(const AccessorObject& record) const {
    const auto* hit = dynamic_cast<const IRLog*>(&record);
    // A record that is no IRLog gives nullopt, meaning no entry.
    if (!hit) return std::nullopt;
    return Entry{hit->nodeId(), hit->time()};
}

std::shared_ptr<ScrollItemHandler> NotificationAlarmScrollHandler::makeEntryRow(const AccessorObject&, const Node& node,
                                                                                std::int64_t wallSeconds) const {
    return std::make_shared<NotificationAlarmItemHandler>(node, wallSeconds);
}

bool NotificationAlarmScrollHandler::rebuildsOn(const AccessorObject& updated) const {
    // Both type and id must match, so an update of another alarm, or of another kind of record,
    // causes no rebuild.
    return updated.accessorType() == AccessorWrapper::ACCESSOR_TYPE_ALARM && updated.id() == _alarmId;
}

}  // namespace hovrel
