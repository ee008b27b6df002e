/*
 * Holds one user of an account: the state flags, the language and platform, and the ids that link
 * the user to other records.
 */
#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// A user of an account, as the server keeps it.
class User final : public AccessorObject {
public:
    // The field `platform` below is declared with 0, the number of PLATFORM_OTHER, so renumbering
    // these constants would change what that 0 means.
    static constexpr std::int32_t PLATFORM_OTHER = 0;
    static constexpr std::int32_t PLATFORM_ANDROID = 1;
    static constexpr std::int32_t PLATFORM_IOS = 2;

    std::uint32_t accessorType() const override;

    HOVREL_READ_ONLY_FIELD(std::string, accountId, "")
    HOVREL_SCALAR_FIELD(bool, active, false)
    HOVREL_SCALAR_FIELD(bool, admin, false)
    HOVREL_SCALAR_FIELD(std::int32_t, irLearnCode, -1)
    HOVREL_SCALAR_FIELD(std::string, irLearnDeviceId, "")
    HOVREL_SCALAR_FIELD(std::string, language, "zh-CN")
    HOVREL_SCALAR_FIELD(std::int32_t, platform, 0)
    HOVREL_SCALAR_FIELD(std::string, series, "ovane")
    HOVREL_SCALAR_FIELD(std::string, tokenId, "")
};

}  // namespace hovrel
