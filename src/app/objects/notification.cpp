/*
 * Reports the type constant of a single message, not the index.
 */
#include "app/objects/notification.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t Notification::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_NOTIFICATION; }

}  // namespace hovrel
