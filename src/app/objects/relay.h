#pragma once

#include "app/objects/device.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// A relay of a switch, the outlet of a socket or a curtain motor. Its id is the
// node id, "_" and its device index. "" and "unknown" in associateDevice both
// mean no associated relay.
class Relay final : public Device {
public:
    static constexpr std::int32_t ATO_TRIGGER_INVALID = 0;
    static constexpr std::int32_t ATO_TRIGGER_IR = 1;
    static constexpr std::int32_t ATO_TRIGGER_ILLUMINATION = 2;

    std::uint32_t accessorType() const override;

    HOVREL_KEYED_MAP(std::int32_t, ATOFrom)
    HOVREL_SCALAR_FIELD(std::int32_t, ATOIlluminationLevel, 2)
    HOVREL_KEYED_MAP(std::int32_t, ATOTo)
    HOVREL_SCALAR_FIELD(std::int32_t, ATOTriggerMode, 0)
    HOVREL_SCALAR_FIELD(std::int32_t, ATOTurnOffInterval, 5)
    HOVREL_SCALAR_FIELD(std::string, ATOUserId, "")
    HOVREL_SCALAR_FIELD(std::string, associateDevice, "unknown")
    HOVREL_SCALAR_FIELD(bool, isScheduleValid, false)
    HOVREL_SCALAR_FIELD(std::string, name, "device_unknown")
    HOVREL_LIST_FIELD(std::string, schedules, ListRules::deduplicating())
};

}  // namespace hovrel
