#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// A login account, the user's own or a followed one; its id is the login name.
class Account final : public AccessorObject {
public:
    static constexpr std::int32_t ACCOUNT_TYPE_QAV = 0;
    static constexpr std::int32_t ACCOUNT_TYPE_OVANE = 1;
    static constexpr std::int32_t ACCOUNT_TYPE_EXP = 2;

    std::uint32_t accessorType() const override;

    HOVREL_SCALAR_FIELD(std::int32_t, accountType, 0)
    HOVREL_SCALAR_FIELD(std::string, gatewayMacAddr, "")
    HOVREL_SCALAR_FIELD(bool, isValid, true)
    HOVREL_KEYED_MAP(bool, notificationUsers)
    HOVREL_SCALAR_FIELD(std::string, password, "")
    HOVREL_LIST_FIELD(std::string, users, ListRules::deduplicating(100))
};

}  // namespace hovrel
