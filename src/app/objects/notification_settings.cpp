/*
 * Reports ACCESSOR_TYPE_NOTIFICATIONSETTINGS as the type of a follower's settings for one account.
 */
#include "app/objects/notification_settings.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t NotificationSettings::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_NOTIFICATIONSETTINGS; }

}  // namespace hovrel
