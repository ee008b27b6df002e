#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// A virtual remote control of a mobile group. The four maps are keyed by key
// names of its layout (remoterType is the index of the layout); a key is
// learned exactly when assciateIrs has it.
class Remoter final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_KEYED_MAP(std::int32_t, assciateCodes)
    HOVREL_KEYED_MAP(std::string, assciateIrs)
    HOVREL_KEYED_MAP(std::string, assciateNames)
    HOVREL_SCALAR_FIELD(std::int32_t, autoChannelDelay, 5000)
    HOVREL_KEYED_MAP(std::string, customs)
    HOVREL_LIST_FIELD(std::string, favorites, ListRules::deduplicating())
    HOVREL_READ_ONLY_FIELD(std::string, gatewayMacAddr, "")
    HOVREL_SCALAR_FIELD(std::string, name, "")
    HOVREL_READ_ONLY_FIELD(std::int32_t, remoterType, 0)
};

}  // namespace hovrel
