/*
 * Supplies the type constant by which an IRStandOver identifies itself.
 */
#include "app/objects/ir_stand_over.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t IRStandOver::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_IRSTANDOVER; }

}  // namespace hovrel
