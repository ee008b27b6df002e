/*
 * Chains two asynchronous loads under one token, so that a later build with the same key makes the
 * answers of this one void at either step.
 */
#include "app/screens/accounts/followed_gateway_load.h"

#include "app/managers/storage_manager.h"
#include "app/objects/gateway.h"
#include "app/objects/notification_settings.h"
#include "app/screens/accounts/notification_setting_rows.h"
#include "framework/ao/accessor_factory.h"

#include <utility>

namespace hovrel {

void loadFollowedGateway(const std::string& buildKey, const std::string& gatewayId, FollowedGatewayCallback cb) {
    const LatestToken token = LatestTask::acquire(buildKey);
    AccessorFactory::singleton().loadAs<NotificationSettings>(
        followSettingsId(StorageManager::loginName(), gatewayId),
        LatestTask::make(token, [token, gatewayId, cb = std::move(cb)](const std::shared_ptr<NotificationSettings>& settings) {
            if (!settings) return;
            // The gateway is requested only once the settings are there; the lambda's shared
            // pointer keeps them alive meanwhile.
            AccessorFactory::singleton().forceLoad(
                gatewayId, LatestTask::make(token, [token, settings, cb](const AccessorObjectPtr& record) {
                    // A record of another type casts to null and ends the chain, so `cb` may use
                    // both pointers unchecked.
                    const auto gateway = std::dynamic_pointer_cast<Gateway>(record);
                    if (gateway && cb) cb(token, settings, gateway);
                }));
        }));
}

}  // namespace hovrel
