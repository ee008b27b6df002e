#pragma once

#include "runtime/json/json_fwd.h"

#include <initializer_list>
#include <string_view>

namespace hovrel {

// What log lines show in place of a secret.
inline constexpr const char* SECRET_MASK = "******";

// Whether a member of this name holds a secret: "password", "pass", or one of
// `extraNames`.
bool isSecretMemberName(std::string_view name, std::initializer_list<std::string_view> extraNames = {});

// A copy of `value` in which the value of every member named "password" or
// "pass", or one of `extraNames`, at any depth, is SECRET_MASK.
rt::Json maskSecrets(const rt::Json& value, std::initializer_list<std::string_view> extraNames = {});

}  // namespace hovrel
