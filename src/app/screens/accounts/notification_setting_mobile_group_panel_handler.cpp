/*
 * Fills the screen with one switch per mobile group of the followed gateway. A build gets the
 * follow's settings and the gateway first, then loads the groups independently, and adds a row as
 * each group arrives. The token passes through all these steps, so a newer build under the same
 * key stops rows of this one from being added.
 */
#include "app/screens/accounts/notification_setting_mobile_group_panel_handler.h"

#include "app/managers/api.h"
#include "app/objects/gateway.h"
#include "app/objects/mobile_group.h"
#include "app/objects/notification_settings.h"
#include "app/screens/accounts/followed_gateway_load.h"
#include "app/screens/accounts/notification_setting_relay_panel_handler.h"
#include "app/screens/accounts/notification_setting_rows.h"
#include "app/screens/panel_singleton.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/scroll/sort_options.h"

#include <algorithm>

namespace hovrel {

const std::shared_ptr<NotificationSettingMobileGroupPanelHandler>&
NotificationSettingMobileGroupPanelHandler::singleton() {
    return panelSingleton<NotificationSettingMobileGroupPanelHandler>();
}

NotificationSettingMobileGroupPanelHandler::NotificationSettingMobileGroupPanelHandler()
    : NotificationSettingsScreen("panel_title_notification_setting_mobile_group", SortOptions::NUMERIC) {}

NotificationSettingMobileGroupPanelHandler::~NotificationSettingMobileGroupPanelHandler() = default;

void NotificationSettingMobileGroupPanelHandler::build() {
    const std::string gatewayId = this->gatewayId();
    std::weak_ptr<NotificationSettingMobileGroupPanelHandler> weak = singleton();
    // The key is the one declared by the relay screen, so any later build that acquires it also
    // ends this one.
    loadFollowedGateway(NotificationSettingRelayPanelHandler::BUILD_KEY, gatewayId,
                        [weak, gatewayId](const LatestToken& token, const std::shared_ptr<NotificationSettings>& settings,
                                          const std::shared_ptr<Gateway>& gateway) {
                            const auto& groups = gateway->groups();
                            for (std::size_t position = 0; position < groups.size(); ++position) {
                                // The loads may answer in any order, so each callback carries its
                                // group's position instead of relying on arrival.
                                AccessorFactory::singleton().loadAs<MobileGroup>(
                                    groups[position],
                                    LatestTask::make(token, [weak, gatewayId, settings, position](
                                                                const std::shared_ptr<MobileGroup>& group) {
                                        auto self = weak.lock();
                                        // A group that cannot be loaded gets no row; the gap in
                                        // the positions does not disturb the order of the others.
                                        if (!self || !group) return;
                                        const std::string groupId = group->id();
                                        const auto& reported = settings->groups();
                                        // The settings list the ids of the reported groups, so a
                                        // group missing from that list starts switched off.
                                        const bool on = std::find(reported.begin(), reported.end(), groupId) != reported.end();
                                        // The position is the sort key and is compared as a
                                        // number: the group at 10 comes after the one at 2, where
                                        // a comparison as text would put it before.
                                        self->addRow(NotificationSettingRows::makeSwitch(
                                            group->name(), on, std::to_string(position), [gatewayId, groupId](bool enable) {
                                                Api::enableNotificationSettingMobileGroup(gatewayId, groupId, enable);
                                            }));
                                    }));
                            }
                        });
}

}  // namespace hovrel
