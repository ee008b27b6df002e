#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// A channel of a node: its switching state and where it belongs. The base of
// every channel record; it has no type number of its own.
class Device : public AccessorObject {
public:
    static constexpr std::int32_t DEVICE_VALUE_OFF = 0;
    static constexpr std::int32_t DEVICE_VALUE_ON = 1;
    static constexpr std::int32_t DEVICE_VALUE_STOP = 7;
    static constexpr std::int32_t DEVICE_VALUE_BUZZSHORT = 0;
    static constexpr std::int32_t DEVICE_VALUE_BUZZLONG = 1;

    static constexpr std::int32_t SOURCE_OTHER = 0;
    static constexpr std::int32_t SOURCE_NET = 1;
    static constexpr std::int32_t SOURCE_LOCAL = 2;
    static constexpr std::int32_t SOURCE_SCHEDULE = 3;
    static constexpr std::int32_t SOURCE_IR = 4;

    HOVREL_SCALAR_FIELD(std::string, actionSender, "")
    HOVREL_SCALAR_FIELD(std::int32_t, actionSource, 0)
    HOVREL_SCALAR_FIELD(Seconds, actionTime, 0)
    HOVREL_SCALAR_FIELD(std::int32_t, deviceIdx, 0)
    HOVREL_SCALAR_FIELD(std::string, gatewayMacAddr, "")
    HOVREL_SCALAR_FIELD(std::int32_t, lastActionSource, -1)
    HOVREL_SCALAR_FIELD(std::int32_t, nodeIdx, 0)
    HOVREL_SCALAR_FIELD(std::string, nodeMacAddr, "")
    HOVREL_SCALAR_FIELD(std::int32_t, value, 0)

protected:
    Device() = default;
};

}  // namespace hovrel
