#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// One line of the operation log: its text is that of "system_log_" + type, with
// `content` as its parameters (null when the record carries none).
class SystemLog final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_OBJECT_FIELD(content, ObjectField::WhenAbsent::NoObject)
    HOVREL_OBJECT_FIELD_SETTER(content)
    HOVREL_READ_ONLY_FIELD(std::string, gatewayMacAddr, "")
    HOVREL_READ_ONLY_FIELD(std::int32_t, source, 0)
    HOVREL_READ_ONLY_FIELD(Seconds, time, 0)
    HOVREL_READ_ONLY_FIELD(std::string, type, "")
};

}  // namespace hovrel
