/*
 * Reports ACCESSOR_TYPE_LASTSCHEDULE as the type of a LastSchedule object.
 */
#include "app/objects/last_schedule.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t LastSchedule::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_LASTSCHEDULE; }

}  // namespace hovrel
