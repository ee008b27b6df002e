#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// An air-conditioner preset of a remote control: the code slot of its learned
// code on IR controller `ir` and the settings it stands for ("mode", "temp",
// "wind", each optional).
class RemoterCustom final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_SCALAR_FIELD(std::int32_t, code, 0)
    HOVREL_KEYED_MAP(std::int32_t, configure)
    HOVREL_READ_ONLY_FIELD(std::string, instance, "")
    HOVREL_SCALAR_FIELD(std::string, ir, "")
    HOVREL_SCALAR_FIELD(std::string, name, "")
    HOVREL_READ_ONLY_FIELD(std::string, remoterId, "")
};

}  // namespace hovrel
