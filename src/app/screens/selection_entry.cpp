/*
 * Reads single fields of a selection entry, checking the JSON type before each conversion, so a
 * missing key, a value of another type and an entry that is no object all give the same empty
 * result.
 */
#include "app/screens/selection_entry.h"

#include "runtime/json/json.h"

namespace hovrel {

std::optional<std::string> SelectionEntry::deviceId(const rt::Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto found = entry.find("deviceId");
    if (found == entry.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::optional<int> SelectionEntry::nodeType(const rt::Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto found = entry.find("nodeType");
    // A fraction or a text such as "2" counts as no node type.
    if (found == entry.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<int>();
}

int SelectionEntry::value(const rt::Json& entry) {
    if (!entry.is_object()) return 0;
    auto found = entry.find("value");
    // A JSON true is no integer, so it reads as 0, not 1.
    return found != entry.end() && found->is_number_integer() ? found->get<int>() : 0;
}

std::string SelectionEntry::text(const rt::Json& entry, const char* key) {
    if (!entry.is_object()) return "";
    auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace hovrel
