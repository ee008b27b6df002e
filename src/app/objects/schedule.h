#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// One timed action of a relay or a mobile scene: at `time` (UTC seconds), and
// again every `loop` hours, set `value` (1 on or run, 0 off).
class Schedule final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_SCALAR_FIELD(std::string, gatewayMacAddr, "unknown")
    HOVREL_SCALAR_FIELD(std::int32_t, loop, 0)
    HOVREL_SCALAR_FIELD(std::string, operateId, "")
    HOVREL_SCALAR_FIELD(Seconds, time, 0)
    HOVREL_SCALAR_FIELD(std::string, userId, "")
    HOVREL_SCALAR_FIELD(bool, valid, false)
    HOVREL_SCALAR_FIELD(std::int32_t, value, 0)
};

}  // namespace hovrel
