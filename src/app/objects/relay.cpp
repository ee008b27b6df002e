/*
 * Reports ACCESSOR_TYPE_RELAY, which sockets and curtain motors share with switch relays.
 */
#include "app/objects/relay.h"

#include "app/objects/accessor_wrapper.h"

namespace hovrel {

std::uint32_t Relay::accessorType() const { return AccessorWrapper::ACCESSOR_TYPE_RELAY; }

}  // namespace hovrel
