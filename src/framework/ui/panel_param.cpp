/*
 * Stores start parameters by key as std::any and reads them back by type. Values arrive already
 * normalised by PanelValue, so the readers here need to look for only one text type. They go
 * through find(), which treats a missing key and a key without a value alike. A value of the wrong
 * type yields nothing and one log line, so a caller can fall back with value_or().
 */
#include "framework/ui/panel_param.h"

#include "framework/log/log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace hovrel {
namespace {

template <class T>
bool readAs(const std::any& value, std::optional<double>& number) {
    const T* typed = std::any_cast<T>(&value);
    if (typed == nullptr) return false;
    // Large 64-bit integers lose precision here: 9007199254740993 reads as 9007199254740992.
    number = static_cast<double>(*typed);
    return true;
}

// The fold tries the types in order and stops at the first match; std::any_cast matches the exact
// held type and converts nothing.
template <class... Types>
std::optional<double> numberOf(const std::any& value) {
    std::optional<double> number;
    (readAs<Types>(value, number) || ...);
    return number;
}

// The readable name of a type from its mangled name.
std::string typeName(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

void logUnread(std::string_view key, const std::any& held, const std::string& wanted) {
    Log::warn("start parameter \"" + std::string(key) + "\" holds " + typeName(held.type().name()) + ", read as " +
              wanted);
}

}  // namespace

PanelParam::PanelParam(std::initializer_list<std::pair<const std::string, PanelValue>> entries) {
    // When a key is repeated in the list, the last entry wins.
    for (const auto& [key, value] : entries) _entries[key] = value.value();
}

PanelParam& PanelParam::set(const std::string& key, PanelValue value) {
    _entries[key] = value.value();
    return *this;
}

const std::any* PanelParam::find(std::string_view key) const {
    auto found = _entries.find(key);
    // An entry set to nullptr stays in the map without a value; reporting it as absent keeps the
    // readers from logging it.
    return found == _entries.end() || !found->second.has_value() ? nullptr : &found->second;
}

void PanelParam::reportUnread(std::string_view key, const std::any& held, const std::type_info& wanted) {
    logUnread(key, held, typeName(wanted.name()));
}

std::optional<double> PanelParam::number(std::string_view key) const {
    const std::any* value = find(key);
    if (value == nullptr) return std::nullopt;
    auto number = numberOf<int, unsigned, long, unsigned long, long long, unsigned long long, float, double>(*value);
    if (!number) logUnread(key, *value, "a number");
    return number;
}

std::optional<std::string> PanelParam::text(std::string_view key) const {
    const std::any* value = find(key);
    if (value == nullptr) return std::nullopt;
    if (const auto* text = std::any_cast<std::string>(value)) return *text;
    logUnread(key, *value, "a text");
    return std::nullopt;
}

}  // namespace hovrel
