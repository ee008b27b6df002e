#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// The alarm reactions of one gateway; its id is the gateway id + "_alarm_action".
class AlarmAction final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_READ_ONLY_FIELD(std::string, gatewayMacAddr, "")
    HOVREL_SCALAR_FIELD(bool, isBeeBlink, false)
    HOVREL_SCALAR_FIELD(bool, isRelayBlink, false)
};

}  // namespace hovrel
