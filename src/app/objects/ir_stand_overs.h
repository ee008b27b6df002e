#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// The presence trace of one gateway; its id is the gateway id + "_ir_standovers".
class IRStandOvers final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_READ_ONLY_FIELD(std::string, gatewayMacAddr, "")
    HOVREL_LIST_FIELD(std::string, list, ListRules::deduplicating(100))
};

}  // namespace hovrel
