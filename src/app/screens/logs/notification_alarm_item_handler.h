#pragma once

#include "app/screens/logs/text_item_handler.h"

namespace hovrel {

class Node;

// A detector hit of the alarm record ("ListItemNotificationAlarm"): its time
// of day ("info_time") and the translated name of the detector's node.
class NotificationAlarmItemHandler : public TextItemHandler {
public:
    static constexpr const char* CLASS_NAME = "ListItemNotificationAlarm";

    NotificationAlarmItemHandler(const Node& detector, std::int64_t wallSeconds);
};

}  // namespace hovrel
