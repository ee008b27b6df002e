/*
 * Feeds the message log from the login account's records: the base class loads the index named by
 * indexId, asks entryIds for its entries and makeRow for the row of each. An activation sends the
 * read notice before the base builds the list. A tap on an alarm row ends in openAlarm, which
 * starts the alarm record with both ids.
 */
#include "app/screens/logs/notification_log_panel_handler.h"

#include "app/managers/api.h"
#include "app/managers/storage_manager.h"
#include "app/objects/notification.h"
#include "app/objects/notifications.h"
#include "app/screens/logs/notification_alarm_panel_handler.h"
#include "app/screens/logs/notification_log_item.h"
#include "app/screens/panel_singleton.h"

namespace hovrel {

namespace {

void openAlarm(const std::string& alarmId, const std::string& accountId) {
    NotificationAlarmPanelHandler::singleton()->start({{"alarmId", alarmId}, {"accountId", accountId}});
}

}  // namespace

const std::shared_ptr<NotificationLogPanelHandler>& NotificationLogPanelHandler::singleton() {
    return panelSingleton<NotificationLogPanelHandler>();
}

NotificationLogPanelHandler::NotificationLogPanelHandler()
    : RecordListPanelHandler("NotificationLogPanelHandler.logList", {{"tfTitle", "panel_title_notification_log"},
                                                                    {"tfColumnDate", "column_date"},
                                                                    {"tfColumnAccount", "column_account"},
                                                                    {"tfColumnObject", "column_info"}}) {}

void NotificationLogPanelHandler::onActive() {
    Api::readNotification();
    // The base call must stay, as it is what clears the list and loads it anew.
    RecordListPanelHandler::onActive();
}

// Formed anew at each build, so a changed login name counts from the next opening on; "user1"
// gives "user1_notifications".
std::string NotificationLogPanelHandler::indexId() const { return StorageManager::loginName() + "_notifications"; }

std::vector<std::string> NotificationLogPanelHandler::entryIds(const AccessorObject& index) const {
    const auto* notifications = dynamic_cast<const Notifications*>(&index);
    return notifications ? notifications->logs() : std::vector<std::string>{};
}

std::shared_ptr<rt::MovieClip> NotificationLogPanelHandler::makeRow(const AccessorObject& entry) const {
    const auto* message = dynamic_cast<const Notification*>(&entry);
    // For a record of another kind, nullptr tells the base class to add no row.
    return message ? NotificationLogItem::make(*message, openAlarm) : nullptr;
}

}  // namespace hovrel
