/*
 * Reports ACCESSOR_TYPE_USER, so callers holding an AccessorObject can recognise a user.
 */
#include "app/objects/user.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t User::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_USER; }

}  // namespace hovrel
