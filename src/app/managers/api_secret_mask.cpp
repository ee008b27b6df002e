/*
 * Masks secret values in a copy of a JSON value, choosing them by member name at every depth.
 */
#include "app/managers/api_secret_mask.h"

#include "runtime/json/json.h"

#include <algorithm>

namespace hovrel {
namespace {
constexpr std::string_view SECRET_NAMES[] = {"password", "pass"};

// Masks the secrets of `value` where they stand: each member is visited once
// and nothing is searched or inserted.
void maskInPlace(rt::Json& value, std::initializer_list<std::string_view> extraNames) {
    if (value.is_object()) {
        for (auto& [name, member] : value.get_ref<rt::Json::object_t&>()) {
            // A match replaces the whole value, whatever its kind, and does not descend into it:
            // {"pass":{"a":1}} becomes {"pass":"******"}.
            if (isSecretMemberName(name, extraNames)) {
                member = SECRET_MASK;
            } else {
                maskInPlace(member, extraNames);
            }
        }
    } else if (value.is_array()) {
        for (auto& element : value) maskInPlace(element, extraNames);
    }
}
}  // namespace

bool isSecretMemberName(std::string_view name, std::initializer_list<std::string_view> extraNames) {
    // Names are compared whole and with their case.
    return std::find(std::begin(SECRET_NAMES), std::end(SECRET_NAMES), name) != std::end(SECRET_NAMES) ||
           std::find(extraNames.begin(), extraNames.end(), name) != extraNames.end();
}

rt::Json maskSecrets(const rt::Json& value, std::initializer_list<std::string_view> extraNames) {
    // The masking works on this copy, so the caller's value keeps its secrets for further use.
    rt::Json masked = value;
    maskInPlace(masked, extraNames);
    return masked;
}

}  // namespace hovrel
