/*
 * Reads optional fields of a key's JSON entry without failing: a missing or mistyped field gives
 * an empty text, false or the caller's fallback.
 */
#include "app/screens/remote/key_entry.h"

#include "framework/ao/field_value.h"
#include "runtime/json/json.h"

namespace hovrel {

std::string entryText(const rt::Json& entry, const char* field) {
    const auto* found = findMember(entry, field);
    return found != nullptr && found->is_string() ? found->get<std::string>() : std::string();
}

// Only a JSON true counts; the number 1 or the text "true" gives false.
bool entryFlag(const rt::Json& entry, const char* field) {
    const auto* found = findMember(entry, field);
    return found != nullptr && found->is_boolean() && found->get<bool>();
}

// The fallback replaces only a missing or non-numeric field, so an explicit 0 is kept.
int entryInt(const rt::Json& entry, const char* field, int fallback) {
    const auto* found = findMember(entry, field);
    return found != nullptr && found->is_number() ? toInt32(*found) : fallback;
}

}  // namespace hovrel
