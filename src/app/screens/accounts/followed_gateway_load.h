#pragma once

#include "framework/task/latest_task.h"

#include <functional>
#include <memory>
#include <string>

namespace hovrel {

class Gateway;
class NotificationSettings;

// The first steps of a per-object message settings build: under a new token
// of `buildKey`, the follow's settings record, then the followed gateway
// (refreshed from the server); `cb` gets both, with the token, unless either
// cannot be had or a newer build has begun.
using FollowedGatewayCallback = std::function<void(const LatestToken& token,
                                                   const std::shared_ptr<NotificationSettings>& settings,
                                                   const std::shared_ptr<Gateway>& gateway)>;
void loadFollowedGateway(const std::string& buildKey, const std::string& gatewayId, FollowedGatewayCallback cb);

}  // namespace hovrel
