#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// One episode of unattended monitoring that detected presence: the ids of its
// detections.
class Alarm final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_LIST_FIELD(std::string, alarms, ListRules::deduplicating(100))
    HOVREL_READ_ONLY_FIELD(std::string, gatewayMacAddr, "")
};

}  // namespace hovrel
