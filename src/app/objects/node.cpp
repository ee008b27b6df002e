/*
 * Reports ACCESSOR_TYPE_NODE, so callers holding an AccessorObject can recognise a node.
 */
#include "app/objects/node.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t Node::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_NODE; }

}  // namespace hovrel
