#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hovrel {

// The gateway of an installation; its id is its MAC address. `nodes` holds the
// ids of its nodes (with holes), `groups` those of the account's mobile groups.
class Gateway final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_SCALAR_FIELD(std::string, alarmId, "")
    HOVREL_SCALAR_FIELD(std::int32_t, configureMethod, 0)
    HOVREL_KEYED_MAP(std::int32_t, groupIds)
    HOVREL_LIST_FIELD(std::string, groups, ListRules::deduplicating())
    HOVREL_SCALAR_FIELD(std::int32_t, hardVersion, 0)
    HOVREL_SCALAR_FIELD(std::string, lastAlarmNodeId, "")
    HOVREL_SCALAR_FIELD(Seconds, lastAlarmTime, 0)
    HOVREL_SLOT_ARRAY(std::string, nodeAddrs)
    HOVREL_KEYED_MAP(std::string, nodeDeviceTypes)
    HOVREL_SLOT_ARRAY(std::string, nodeTypes)
    HOVREL_SLOT_ARRAY(std::string, nodes)
    HOVREL_LIST_FIELD(std::string, notificationAccounts, ListRules::deduplicating(100))
    HOVREL_SCALAR_FIELD(bool, online, true)
    HOVREL_LIST_FIELD(std::string, registerUsers, ListRules::deduplicating(3))
    HOVREL_SCALAR_FIELD(bool, relayRenamed, false)
    HOVREL_SCALAR_FIELD(std::int32_t, softVersion, 0)
    HOVREL_SCALAR_FIELD(std::int32_t, timezone, 8)
    HOVREL_SCALAR_FIELD(std::string, timezoneName, "中国时间-北京")
    HOVREL_SCALAR_FIELD(Seconds, unlockTime, 0)
    HOVREL_LIST_FIELD(std::string, users, ListRules::deduplicating(100))

    // The ids of the relays of node `nodeId`, from its entry of nodeDeviceTypes:
    // type codes separated by "_", where the element at position i (from 1 on)
    // is the type of the device with index i - 1 and the code 1 marks a relay,
    // whose id is the node id, "_" and that index.
    std::vector<std::string> relayIds(const std::string& nodeId) const;
};

}  // namespace hovrel
