#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// A list of schedules, as the server keeps it.
class Schedules final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_LIST_FIELD(std::string, schedules, ListRules::deduplicating())
};

}  // namespace hovrel
