#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// The message index of one account; its id is the login name + "_notifications".
class Notifications final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    HOVREL_READ_ONLY_FIELD(std::string, accountId, "")
    HOVREL_LIST_FIELD(std::string, logs, ListRules::deduplicating(100))
    HOVREL_SCALAR_FIELD(std::int32_t, unread, 0)
};

}  // namespace hovrel
