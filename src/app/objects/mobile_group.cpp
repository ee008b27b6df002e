/*
 * Reports ACCESSOR_TYPE_MOBILEGROUP, so base-class callers can recognise a mobile group.
 */
#include "app/objects/mobile_group.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t MobileGroup::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_MOBILEGROUP; }

}  // namespace hovrel
