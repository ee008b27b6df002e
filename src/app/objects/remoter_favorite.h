#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// A favourite channel of a remote control: the code slots that pressing it
// sends, in order, on IR controller `ir`.
class RemoterFavorite final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_LIST_FIELD(std::int32_t, codes, ListRules::deduplicating())
    HOVREL_READ_ONLY_FIELD(std::string, gatewayMacAddr, "")
    HOVREL_SCALAR_FIELD(std::string, ir, "")
    HOVREL_SCALAR_FIELD(std::string, name, "")
};

}  // namespace hovrel
