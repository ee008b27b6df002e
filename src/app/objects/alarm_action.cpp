/*
 * Reports type number 221, under which `AccessorWrapper` registers `AlarmAction`.
 */
#include "app/objects/alarm_action.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t AlarmAction::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_ALARMACTION; }

}  // namespace hovrel
