/*
 * Holds one follower's choices for one followed account: a set of on/off flags, the lists of
 * devices and groups, and the trigger strings that stand beside some of the flags.
 */
#pragma once

#include "framework/ao/accessor_object.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// What a follower receives from one followed account. Its id is the follower's
// login name, "_", the followed gateway's id and "_notification_settings".
class NotificationSettings final : public AccessorObject {
public:
    std::uint32_t accessorType() const override;

    // The flags are declared with false, except `valid`, which is declared with true. The string
    // beside `forget` is spelled `forgotTrigger`, unlike the home and sleep pairs, so a search by
    // prefix misses it.
    HOVREL_SCALAR_FIELD(bool, business, false)
    HOVREL_LIST_FIELD(std::string, devices, ListRules::deduplicating())
    HOVREL_SCALAR_FIELD(bool, forget, false)
    HOVREL_SCALAR_FIELD(std::string, forgotTrigger, "")
    HOVREL_SCALAR_FIELD(bool, gatewayError, false)
    HOVREL_LIST_FIELD(std::string, groups, ListRules::deduplicating())
    HOVREL_SCALAR_FIELD(bool, home, false)
    HOVREL_SCALAR_FIELD(std::string, homeTrigger, "")
    HOVREL_SCALAR_FIELD(bool, login, false)
    HOVREL_READ_ONLY_FIELD(std::string, ownerId, "")
    HOVREL_SCALAR_FIELD(std::string, password, "")
    HOVREL_SCALAR_FIELD(bool, settings, false)
    HOVREL_SCALAR_FIELD(bool, sleep, false)
    HOVREL_SCALAR_FIELD(std::string, sleepTrigger, "")
    HOVREL_SCALAR_FIELD(bool, switchError, false)
    HOVREL_SCALAR_FIELD(std::string, userId, "")
    HOVREL_SCALAR_FIELD(bool, valid, true)
};

}  // namespace hovrel
