/*
 * Reports type number 218, under which `AccessorWrapper` registers `Alarm`.
 */
#include "app/objects/alarm.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t Alarm::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_ALARM; }

}  // namespace hovrel
