#pragma once

#include "app/objects/device.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// The buzzer channel of a gateway.
class Buzz final : public Device {
public:
    std::uint32_t accessorType() const override;

};

}  // namespace hovrel
