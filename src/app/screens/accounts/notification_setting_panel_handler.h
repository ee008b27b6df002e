#pragma once

#include "app/screens/accounts/notification_settings_screen.h"

#include <memory>
#include <string>

namespace hovrel {

class NotificationSettings;

// The message settings of one follow ("gatewayId": the followed account's
// gateway): the follow password, the entries to the per-area and per-device
// screens (open only while the follow password is the followed account's
// current one) and eight reminder switches, each change sent at once.
class NotificationSettingPanelHandler : public NotificationSettingsScreen {
public:
    static constexpr const char* HELP_KEY = "help_notification_setting";

    static const std::shared_ptr<NotificationSettingPanelHandler>& singleton();

    NotificationSettingPanelHandler();
    ~NotificationSettingPanelHandler() override;

    std::string panelId() const override { return "PanelNotificationSetting"; }

protected:
    void build() override;

private:
    void addRows(const std::shared_ptr<NotificationSettings>& settings);
};

}  // namespace hovrel
