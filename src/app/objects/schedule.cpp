/*
 * Reports the type constant of one timed action, not a list.
 */
#include "app/objects/schedule.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t Schedule::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_SCHEDULE; }

}  // namespace hovrel
