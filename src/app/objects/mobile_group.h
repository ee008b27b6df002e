#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// A mobile group: a named set of relays (`slaves`, relay id to 1 when the group
// switches it on and off, 0 when it only switches it off) and curtains, with
// its scenes and remote controls.
class MobileGroup final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_SCALAR_FIELD(std::int32_t, actionSource, 0)
    HOVREL_SCALAR_FIELD(Seconds, actionTime, 0)
    HOVREL_SCALAR_FIELD(std::string, alarmId, "")
    HOVREL_LIST_FIELD(std::string, curtains, ListRules::deduplicating())
    HOVREL_SCALAR_FIELD(std::string, gatewayMacAddr, "unknown")
    HOVREL_SCALAR_FIELD(std::string, lastAlarmNodeId, "")
    HOVREL_SCALAR_FIELD(Seconds, lastAlarmTime, 0)
    HOVREL_SCALAR_FIELD(std::string, name, "unknown")
    HOVREL_LIST_FIELD(std::string, remoters, ListRules::deduplicating())
    HOVREL_LIST_FIELD(std::string, scenes, ListRules::deduplicating())
    HOVREL_KEYED_MAP(std::int32_t, slaves)
    HOVREL_SCALAR_FIELD(std::int32_t, value, 0)
};

}  // namespace hovrel
