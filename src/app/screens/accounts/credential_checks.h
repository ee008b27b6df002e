#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hovrel {

// Why a typed name or password is refused: the language key of the dialog
// and, for the length rules, the limit it names.
struct CredentialRefusal {
    std::string key;
    std::optional<int> limit;

    bool operator==(const CredentialRefusal&) const = default;
};

// The length bounds of a login name and its password, in UTF-16 code units.
struct CredentialLimits {
    int nameMin = 11;
    int nameMax = 20;
    int passwordMin = 6;
    int passwordMax = 11;

    // The configuration's "limit" entry, each bound falling back to the above.
    static CredentialLimits configured();
};

// True when the text holds at least one of A to Z, a to z, 0 to 9.
bool holdsAsciiLetterOrDigit(std::string_view text);

// The rules of a name and password for another login (a followed account,
// an alias), in order: the name's length, a letter or digit in the name, the
// password's length, a letter or digit in the password. The first rule broken
// decides; nothing when all hold.
std::optional<CredentialRefusal> checkLoginCredentials(const std::string& name, const std::string& password,
                                                       const CredentialLimits& limits);

// The rules of the own account's new password: its repetition first, then
// 6 to 8 characters with a letter or digit among them.
std::optional<CredentialRefusal> checkNewPassword(const std::string& password, const std::string& repeat);

}  // namespace hovrel
