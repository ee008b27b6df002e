/*
 * Answers accessorType() for IRLog with the matching constant from AccessorWrapper.
 */
#include "app/objects/ir_log.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t IRLog::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_IRLOG; }

}  // namespace hovrel
