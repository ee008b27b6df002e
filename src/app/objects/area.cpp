/*
 * Reports type number 2, which sets `Area` apart from other records.
 */
#include "app/objects/area.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t Area::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_AREA; }

}  // namespace hovrel
