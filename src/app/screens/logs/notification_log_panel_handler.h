#pragma once

#include "app/screens/logs/record_list_panel_handler.h"

#include <memory>
#include <string>

namespace hovrel {

// The message log: the logged-in account's messages, newest first (one row
// each, NotificationLogItem). Every opening first tells the server that the
// messages were read ("read_notification", whose answer brings the account's
// Notifications record with no unread ones back to the home screens). An
// alarm message opens its alarm record.
class NotificationLogPanelHandler : public RecordListPanelHandler {
public:
    static const std::shared_ptr<NotificationLogPanelHandler>& singleton();

    NotificationLogPanelHandler();

    std::string panelId() const override { return "PanelNotificationLog"; }

protected:
    void onActive() override;
    std::string indexId() const override;
    std::vector<std::string> entryIds(const AccessorObject& index) const override;
    std::shared_ptr<rt::MovieClip> makeRow(const AccessorObject& entry) const override;
};

}  // namespace hovrel
