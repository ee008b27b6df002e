#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// The time of a last schedule, as the server keeps it.
class LastSchedule final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_SCALAR_FIELD(Seconds, scheduleTime, 0)
};

}  // namespace hovrel
