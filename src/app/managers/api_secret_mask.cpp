#include "app/managers/api_secret_mask.h"

#include <algorithm>

namespace hovrel {
namespace {
constexpr std::string_view SECRET_NAMES[] = {"password", "pass"};

bool isSecretName(std::string_view name, std::initializer_list<std::string_view> extraNames) {
    return std::find(std::begin(SECRET_NAMES), std::end(SECRET_NAMES), name) != std::end(SECRET_NAMES) ||
           std::find(extraNames.begin(), extraNames.end(), name) != extraNames.end();
}
}  // namespace

rt::Json maskSecrets(const rt::Json& value, std::initializer_list<std::string_view> extraNames) {
    if (value.is_object()) {
        rt::Json masked = rt::Json::object();
        for (const auto& [name, member] : value.items()) {
            masked[name] = isSecretName(name, extraNames) ? rt::Json(SECRET_MASK)
                                                          : maskSecrets(member, extraNames);
        }
        return masked;
    }
    if (value.is_array()) {
        rt::Json masked = rt::Json::array();
        for (const auto& element : value) masked.push_back(maskSecrets(element, extraNames));
        return masked;
    }
    return value;
}

}  // namespace hovrel
