#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// One message: its text is that of "notify_body_" + type, with `content` as
// its parameters.
class Notification final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_READ_ONLY_FIELD(std::string, accountId, "")
    HOVREL_OBJECT_FIELD(content, ObjectField::WhenAbsent::EmptyObject)
    HOVREL_READ_ONLY_FIELD(Seconds, time, 0)
    HOVREL_READ_ONLY_FIELD(std::string, type, "")
};

}  // namespace hovrel
