/*
 * Keeps the state of one wireless node as macro-declared fields on top of AccessorObject, with a
 * few integer constants beside them. Slot arrays hold what differs from channel to channel, while
 * scalar fields hold what concerns the node as a whole. The one method written out is
 * accessorType(), which tells base-class callers what kind of record they hold.
 */
#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// One wireless node; its id is its MAC address. `devices` holds its channels by
// device index: slots 0 to 3 its group keys, from 4 on its relays (an IR
// controller's channels stand there too).
class Node final : public AccessorObject {
public:
    // These are plain int32_t constants and not an enum, so the compiler does not keep a variable
    // within 0 to 5; code that branches on them has to allow for other numbers.
    static constexpr std::int32_t NODE_DEFINE_RELAY = 0;
    static constexpr std::int32_t NODE_DEFINE_SOCKET = 1;
    static constexpr std::int32_t NODE_DEFINE_CURTAIN = 2;
    static constexpr std::int32_t NODE_DEFINE_IR = 3;
    static constexpr std::int32_t NODE_DEFINE_IRSWITCH = 4;
    static constexpr std::int32_t NODE_DEFINE_VSWITCH = 5;

    static constexpr std::int32_t MAX_IR_LENGTH = 3;

    std::uint32_t accessorType() const override;

    // The 0 given here is the same number as NODE_DEFINE_RELAY, so renumbering the constants would
    // change what this 0 means.
    HOVREL_SCALAR_FIELD(std::int32_t, definition, 0)
    HOVREL_SLOT_ARRAY(std::int32_t, deviceTypes)
    HOVREL_SLOT_ARRAY(std::string, devices)
    HOVREL_SCALAR_FIELD(bool, fuse, true)
    HOVREL_SCALAR_FIELD(std::int32_t, fuseTimer, 0)
    HOVREL_SCALAR_FIELD(std::string, gatewayMacAddr, "unknown")
    HOVREL_SCALAR_FIELD(std::int32_t, hardVersion, 0)
    HOVREL_SCALAR_FIELD(std::int32_t, illumination, 0)
    HOVREL_SCALAR_FIELD(std::int32_t, illuminationLevel, 0)
    HOVREL_SCALAR_FIELD(std::int32_t, irLength, 2)
    HOVREL_SCALAR_FIELD(bool, isScene, false)
    HOVREL_SCALAR_FIELD(std::string, name, "unknown")
    HOVREL_SCALAR_FIELD(std::int32_t, nodeAddr, 0)
    HOVREL_SCALAR_FIELD(std::int32_t, nodeIdx, -1)
    HOVREL_SCALAR_FIELD(std::string, nodeMacAddr, "unknown")
    HOVREL_SCALAR_FIELD(std::string, nodeType, "")
    HOVREL_SCALAR_FIELD(bool, offline, false)
    HOVREL_SCALAR_FIELD(std::string, realGatewayMacAddr, "unknown")
    HOVREL_SCALAR_FIELD(bool, resistanceWire, true)
    HOVREL_SCALAR_FIELD(std::int32_t, resistanceWireTimer, 0)
    HOVREL_SCALAR_FIELD(std::int32_t, softVersion, 0)
    HOVREL_SCALAR_FIELD(bool, surge, true)
    HOVREL_SCALAR_FIELD(std::int32_t, surgeTimer, 0)
    HOVREL_SCALAR_FIELD(bool, temperature, true)
    HOVREL_SCALAR_FIELD(std::int32_t, temperatureTimer, 0)
    HOVREL_SCALAR_FIELD(std::int32_t, touchStatus, 1)
    HOVREL_SCALAR_FIELD(bool, zero, true)
    HOVREL_SCALAR_FIELD(std::int32_t, zeroTimer, 0)
};

}  // namespace hovrel
