/*
 * Reports ACCESSOR_TYPE_SYSTEMLOG for a log line, whatever its `type` string says.
 */
#include "app/objects/system_log.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t SystemLog::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_SYSTEMLOG; }

}  // namespace hovrel
