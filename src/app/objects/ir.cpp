/*
 * Identifies the Device subclass IR by its own AccessorWrapper type constant.
 */
#include "app/objects/ir.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t IR::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_IR; }

}  // namespace hovrel
