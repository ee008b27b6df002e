#pragma once

#include "app/screens/logs/record_list_panel_handler.h"
#include "runtime/json/json_fwd.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

namespace hovrel {

class Notification;

// One row of the message log: a "NotificationLogItem" clip with the message's
// date and time, its account and its text, sorted on the message's time
// (ORDER). A "leave_home_alarm" row is a button whose tap hands over the
// message's alarm id (as received) and account.
struct NotificationLogItem {
    static constexpr const char* CLASS_NAME = "NotificationLogItem";
    static constexpr const char* ORDER = RecordListPanelHandler::ORDER;
    static constexpr const char* ALARM_TYPE = "leave_home_alarm";

    using AlarmTap = std::function<void(const std::string& alarmId, const std::string& accountId)>;

    static std::shared_ptr<rt::MovieClip> make(const Notification& message, const AlarmTap& onAlarm);

    // The message's text: "notify_body_" + its type with the date fields, its
    // account and its translated content entries, each replacing the one
    // before of the same name.
    static std::string info(const Notification& message);
};

}  // namespace hovrel
