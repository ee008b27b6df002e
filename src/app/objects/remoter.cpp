/*
 * Reports ACCESSOR_TYPE_REMOTER for a remote control, whatever its remoterType is.
 */
#include "app/objects/remoter.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t Remoter::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_REMOTER; }

}  // namespace hovrel
