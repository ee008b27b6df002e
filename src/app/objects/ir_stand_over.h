#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// One stay detected by the IR presence switch of node `nodeId`: from `time`,
// `delay` seconds long.
class IRStandOver final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_READ_ONLY_FIELD(std::int32_t, delay, 0)
    HOVREL_READ_ONLY_FIELD(std::string, gatewayMacAddr, "")
    HOVREL_READ_ONLY_FIELD(std::string, nodeId, "")
    HOVREL_READ_ONLY_FIELD(Seconds, time, 0)
};

}  // namespace hovrel
