/*
 * Reports the type constant of an account's message index, not its messages.
 */
#include "app/objects/notifications.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t Notifications::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_NOTIFICATIONS; }

}  // namespace hovrel
