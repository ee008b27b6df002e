#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hovrel {

// A scene of one mobile group. Two pairs of parallel lists say what it does:
// relay slaves[i] is set to slaveValues[i], and remote control remoters[i]
// presses the key remoterKeys[i]; these lists keep duplicates, and the
// positions of what they received (a hole at i pairs nothing).
class MobileScene final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_SCALAR_FIELD(std::int32_t, actionSource, 0)
    HOVREL_SCALAR_FIELD(Seconds, actionTime, 0)
    HOVREL_SCALAR_FIELD(std::string, gatewayMacAddr, "unknown")
    HOVREL_READ_ONLY_FIELD(std::string, groupId, "")
    HOVREL_SCALAR_FIELD(bool, isScheduleValid, false)
    HOVREL_SCALAR_FIELD(std::string, name, "unknown")
    HOVREL_LIST_FIELD(std::string, remoterKeys, ListRules::keepingDuplicates())
    HOVREL_LIST_FIELD(std::string, remoters, ListRules::keepingDuplicates())
    HOVREL_LIST_FIELD(std::string, schedules, ListRules::deduplicating())
    HOVREL_LIST_FIELD(std::int32_t, slaveValues, ListRules::keepingDuplicates())
    HOVREL_LIST_FIELD(std::string, slaves, ListRules::keepingDuplicates())

    struct SlavePair {
        std::string relayId;
        std::int32_t value;
    };
    struct RemoterKeyPair {
        std::string remoterId;
        std::string keyName;
    };
    // The entries of the parallel lists, paired by position up to the shorter
    // list of each pair (so a record whose lists differ in length pairs what
    // it can); a position that either list leaves empty is skipped.
    std::vector<SlavePair> slavePairs() const;
    std::vector<RemoterKeyPair> remoterKeyPairs() const;
};

}  // namespace hovrel
