#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// The operation log index of one gateway; its id is the gateway id + "_logs".
class Logs final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_SCALAR_FIELD(std::string, gatewayMacAddr, "unknown")
    HOVREL_LIST_FIELD(std::string, logs, ListRules::deduplicating(100))
};

}  // namespace hovrel
