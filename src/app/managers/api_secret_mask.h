#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string_view>

namespace hovrel {

// What log lines show in place of a secret.
inline constexpr const char* SECRET_MASK = "******";

// A copy of `value` in which the value of every member named "password" or
// "pass", or one of `extraNames`, at any depth, is SECRET_MASK.
nlohmann::ordered_json maskSecrets(const nlohmann::ordered_json& value,
                                   std::initializer_list<std::string_view> extraNames = {});

}  // namespace hovrel
