#pragma once

#include "app/screens/accounts/notification_settings_screen.h"

#include <memory>
#include <string>

namespace hovrel {

// Per mobile group of the followed gateway ("gatewayId"), whether its
// changes are reported, in the order of the gateway's groups.
class NotificationSettingMobileGroupPanelHandler : public NotificationSettingsScreen {
public:
    static const std::shared_ptr<NotificationSettingMobileGroupPanelHandler>& singleton();

    NotificationSettingMobileGroupPanelHandler();
    ~NotificationSettingMobileGroupPanelHandler() override;

    std::string panelId() const override { return "PanelNotificationSettingMobileGroup"; }

protected:
    void build() override;
};

}  // namespace hovrel
