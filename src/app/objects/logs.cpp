/*
 * Reports the type constant of the log index, not its entries.
 */
#include "app/objects/logs.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t Logs::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_LOGS; }

}  // namespace hovrel
