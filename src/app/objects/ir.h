#pragma once

#include "app/objects/device.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// The channel of an IR controller; `codes` holds the code slots that hold a
// learned code.
class IR final : public Device {
public:
    std::uint32_t accessorType() const override;

    HOVREL_SET_FIELD(codes)
    HOVREL_SCALAR_FIELD(std::string, name, "device_unknown")
};

}  // namespace hovrel
