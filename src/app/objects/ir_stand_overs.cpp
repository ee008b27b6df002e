/*
 * Supplies the type constant for the trace object, not its single stays.
 */
#include "app/objects/ir_stand_overs.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t IRStandOvers::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_IRSTANDOVERS; }

}  // namespace hovrel
