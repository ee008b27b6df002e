/*
 * Reports the type constant of a schedule list, not its entries.
 */
#include "app/objects/schedules.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t Schedules::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_SCHEDULES; }

}  // namespace hovrel
