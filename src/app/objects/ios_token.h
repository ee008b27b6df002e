#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// A push token of a device, as the server keeps it.
class IOSToken final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_SCALAR_FIELD(bool, expire, false)
    HOVREL_SCALAR_FIELD(Seconds, time, 0)
};

}  // namespace hovrel
