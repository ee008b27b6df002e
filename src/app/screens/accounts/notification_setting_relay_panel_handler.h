#pragma once

#include "app/screens/accounts/notification_settings_screen.h"

#include <memory>
#include <string>

namespace hovrel {

// Per relay of the followed gateway ("gatewayId"), whether its changes are
// reported: every relay (switch or curtain) of every node, by id as text.
class NotificationSettingRelayPanelHandler : public NotificationSettingsScreen {
public:
    // One build key for both per-object screens: a build of either drops what
    // the other still loads.
    static constexpr const char* BUILD_KEY = "NotificationSettingRelayPanelHandler.settingsList";

    static const std::shared_ptr<NotificationSettingRelayPanelHandler>& singleton();

    NotificationSettingRelayPanelHandler();
    ~NotificationSettingRelayPanelHandler() override;

    std::string panelId() const override { return "PanelNotificationSettingRelay"; }

protected:
    void build() override;
};

}  // namespace hovrel
