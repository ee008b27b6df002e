/*
 * Judges typed names and passwords and answers with the first rule broken, as a language key plus,
 * for some length rules, the bound to show. The bounds for another login are passed in by the
 * caller, usually from the configuration, while the own account's new password has fixed bounds
 * here. Nothing is shown or stored, so callers decide what a refusal does.
 */
#include "app/screens/accounts/credential_checks.h"

#include "app/managers/configure_manager.h"
#include "runtime/text/utf.h"

#include <algorithm>
#include <cstdint>

namespace hovrel {
namespace {

constexpr int NEW_PASSWORD_MIN = 6;
constexpr int NEW_PASSWORD_MAX = 8;

// The signed type keeps comparisons with the int bounds signed; an unsigned length would turn a
// negative configured bound into a huge number.
std::int64_t lengthOf(const std::string& text) { return static_cast<std::int64_t>(rt::utf16Length(text)); }

int configuredLimit(const char* key, int fallback) {
    return ConfigureManager::singleton().getInt({"limit", key}).value_or(fallback);
}

}  // namespace

CredentialLimits CredentialLimits::configured() {
    const CredentialLimits defaults;
    // The values fill the struct by position, so their order must follow the declaration of its
    // members.
    return {configuredLimit("register_min_length", defaults.nameMin),
            configuredLimit("register_max_length", defaults.nameMax),
            configuredLimit("password_min_length", defaults.passwordMin),
            configuredLimit("password_max_length", defaults.passwordMax)};
}

bool holdsAsciiLetterOrDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

std::optional<CredentialRefusal> checkLoginCredentials(const std::string& name, const std::string& password,
                                                       const CredentialLimits& limits) {
    // With the default limits a name of 10 units is refused with limit 11 and one of 21 with limit
    // 20; 11 and 20 themselves pass.
    if (lengthOf(name) < limits.nameMin) return CredentialRefusal{"confirm_nameless", limits.nameMin};
    if (lengthOf(name) > limits.nameMax) return CredentialRefusal{"confirm_namemore", limits.nameMax};
    if (!holdsAsciiLetterOrDigit(name)) return CredentialRefusal{"confirm_namenotmatchrule", std::nullopt};
    if (lengthOf(password) < limits.passwordMin) return CredentialRefusal{"confirm_passwordless", limits.passwordMin};
    if (lengthOf(password) > limits.passwordMax) return CredentialRefusal{"confirm_passwordmore", limits.passwordMax};
    if (!holdsAsciiLetterOrDigit(password)) return CredentialRefusal{"confirm_password_format_error", std::nullopt};
    return std::nullopt;
}

std::optional<CredentialRefusal> checkNewPassword(const std::string& password, const std::string& repeat) {
    if (password != repeat) return CredentialRefusal{"confirm_repeat_password_diff", std::nullopt};
    const std::int64_t length = lengthOf(password);
    // Lengths 6 and 8 pass, 5 and 9 fail.
    if (length < NEW_PASSWORD_MIN || length > NEW_PASSWORD_MAX || !holdsAsciiLetterOrDigit(password)) {
        return CredentialRefusal{"confirm_password_format_error", std::nullopt};
    }
    return std::nullopt;
}

}  // namespace hovrel
