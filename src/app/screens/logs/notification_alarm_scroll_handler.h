#pragma once

#include "app/screens/logs/day_grouped_scroll_handler.h"
#include "app/screens/logs/day_header_item_handler.h"

#include <string>

namespace hovrel {

// The day header of the alarm record is the shared day header row.
using NotificationAlarmTimeItemHandler = DayHeaderItemHandler;

// The alarm record's list: the detector hits of one Alarm by day, rebuilt at
// each activation and at each update of that Alarm while active.
class NotificationAlarmScrollHandler : public DayGroupedScrollHandler {
public:
    static constexpr const char* TASK_KEY = "notification_alarm_scroll_handler";

    explicit NotificationAlarmScrollHandler(std::string instance);

    // The Alarm that the next build reads.
    void setAlarm(std::string alarmId) { _alarmId = std::move(alarmId); }
    const std::string& alarmId() const { return _alarmId; }

protected:
    std::string containerId() const override { return _alarmId; }
    std::vector<std::string> entryIds(const AccessorObject& container) const override;
    std::optional<Entry> entryOf(const AccessorObject& record) const override;
    std::shared_ptr<ScrollItemHandler> makeEntryRow(const AccessorObject& record, const Node& node,
                                                    std::int64_t wallSeconds) const override;
    bool rebuildsOn(const AccessorObject& updated) const override;

private:
    std::string _alarmId;
};

}  // namespace hovrel
