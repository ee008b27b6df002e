/*
 * Fills the list with one switch for each relay of a followed gateway, through three nested
 * asynchronous loads: the follow record with its gateway, then each node, then each device. The
 * nested loads reuse the token of the first, so a newer build under the same key drops late
 * answers. Rows are added as records arrive, and the list puts them in order by relay id.
 */
#include "app/screens/accounts/notification_setting_relay_panel_handler.h"

#include "app/managers/api.h"
#include "app/managers/language_manager.h"
#include "app/objects/accessor_wrapper.h"
#include "app/objects/gateway.h"
#include "app/objects/node.h"
#include "app/objects/notification_settings.h"
#include "app/objects/relay.h"
#include "app/screens/accounts/followed_gateway_load.h"
#include "app/screens/accounts/notification_setting_rows.h"
#include "app/screens/panel_singleton.h"
#include "framework/ao/accessor_factory.h"

#include <algorithm>

namespace hovrel {

const std::shared_ptr<NotificationSettingRelayPanelHandler>& NotificationSettingRelayPanelHandler::singleton() {
    return panelSingleton<NotificationSettingRelayPanelHandler>();
}

NotificationSettingRelayPanelHandler::NotificationSettingRelayPanelHandler()
    : NotificationSettingsScreen("panel_title_notification_setting_relay", 0) {}

NotificationSettingRelayPanelHandler::~NotificationSettingRelayPanelHandler() = default;

void NotificationSettingRelayPanelHandler::build() {
    // Copied because a later start can replace the member while loads still run; the switches
    // built here keep addressing this gateway.
    const std::string gatewayId = this->gatewayId();
    std::weak_ptr<NotificationSettingRelayPanelHandler> weak = singleton();
    loadFollowedGateway(BUILD_KEY, gatewayId, [weak, gatewayId](const LatestToken& token,
                                                                const std::shared_ptr<NotificationSettings>& settings,
                                                                const std::shared_ptr<Gateway>& gateway) {
        auto addRelay = [weak, gatewayId, settings](const AccessorObjectPtr& device) {
            auto self = weak.lock();
            // A node's devices can be of other kinds, so anything but a relay is passed over
            // without a row.
            if (!self || !device || device->accessorType() != AccessorWrapper::ACCESSOR_TYPE_RELAY) return;
            const auto relay = std::dynamic_pointer_cast<Relay>(device);
            if (!relay) return;
            const std::string relayId = relay->id();
            const auto& reported = settings->devices();
            // The record lists the reported devices by id, so membership is the switch state: with
            // "12" and "15" listed, relay "15" starts on and relay "13" off.
            const bool on = std::find(reported.begin(), reported.end(), relayId) != reported.end();
            self->addRow(NotificationSettingRows::makeSwitch(
                LanguageManager::singleton().translate(relay->name()), on, relayId,
                [gatewayId, relayId](bool enable) { Api::enableNotificationSettingRelay(gatewayId, relayId, enable); }));
        };
        for (const std::string& nodeId : gateway->nodes()) {
            // Handing the same token down ties these loads to this build; without it, rows of a
            // superseded build could land in the new list.
            AccessorFactory::singleton().loadAs<Node>(nodeId, LatestTask::make(token, [token, addRelay](const std::shared_ptr<Node>& node) {
                if (!node) return;
                for (const std::string& deviceId : node->devices()) {
                    AccessorFactory::singleton().load(deviceId, LatestTask::make(token, addRelay));
                }
            }));
        }
    });
}

}  // namespace hovrel
