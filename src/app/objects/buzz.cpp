/*
 * Reports type number 4, which the base `Device` leaves to `Buzz`.
 */
#include "app/objects/buzz.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t Buzz::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_BUZZ; }

}  // namespace hovrel
