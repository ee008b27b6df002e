/*
 * Reports the type constant of an air-conditioner preset, separately from its Remoter.
 */
#include "app/objects/remoter_custom.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t RemoterCustom::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_REMOTERCUSTOM; }

}  // namespace hovrel
