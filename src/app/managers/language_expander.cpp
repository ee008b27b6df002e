#include "app/managers/language_expander.h"

#include "framework/log/log.h"

#include <algorithm>

namespace hovrel {
namespace {
using Json = rt::Json;

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool hasNoParams(const Json& params) { return !params.is_object() || params.empty(); }

// A parameter value as inserted into a text.
std::string valueText(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string: return value.get<std::string>();
    case Json::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
    case Json::value_t::number_float: return Log::toText(value.get<double>());
    case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Json::value_t::null: return "null";
    default: return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

const Json& none() {
    static const Json NONE;
    return NONE;
}

// The member `name` of `object`; null when `object` is no object or lacks it.
const Json& member(const Json& object, std::string_view name) {
    if (!object.is_object()) return none();
    auto found = object.find(name);
    return found == object.end() ? none() : *found;
}
}  // namespace

std::string LanguageExpander::translate(std::string_view key, const Json& params) {
    _rootKey = key;
    return lookUp(key, params, 0);
}

std::string LanguageExpander::lookUp(std::string_view key, const Json& params, int depth) {
    std::string_view text = _table.text(key).value_or(key);
    if (text.empty()) return "";
    const bool plain = hasNoParams(params);
    if (plain) _plainLookUps.emplace_back(key);
    std::string result = expand(text, params, depth);
    if (plain) _plainLookUps.pop_back();
    return result;
}

std::string LanguageExpander::expand(std::string_view text, const Json& params, int depth) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "{{") == 0) {
            std::size_t end = i + 2;
            while (end < text.size() && isNameChar(text[end])) ++end;
            if (end > i + 2 && text.compare(end, 2, "}}") == 0) {
                out += replacement(text.substr(i + 2, end - i - 2), text.substr(i, end + 2 - i), params, depth);
                i = end + 2;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

std::string LanguageExpander::replacement(std::string_view name, std::string_view placeholder, const Json& params,
                                          int depth) {
    const Json& value = member(params, name);
    std::string nestedKey;
    const Json* nestedParams = &none();
    if (value.is_null()) {
        nestedKey = name;
    } else if (value.is_object() && value.contains("lang")) {
        nestedKey = valueText(member(value, "lang"));
        nestedParams = &member(value, "params");
    } else {
        return valueText(value);
    }
    if (depth + 1 > MAX_DEPTH || (hasNoParams(*nestedParams) && isExpandingWithoutParams(nestedKey))) {
        reportStop(placeholder);
        return std::string(placeholder);
    }
    return lookUp(nestedKey, *nestedParams, depth + 1);
}

bool LanguageExpander::isExpandingWithoutParams(std::string_view key) const {
    return std::find(_plainLookUps.begin(), _plainLookUps.end(), key) != _plainLookUps.end();
}

void LanguageExpander::reportStop(std::string_view placeholder) {
    if (_reported) return;
    _reported = true;
    Log::error("translate \"" + _rootKey + "\": left " + std::string(placeholder) +
               " unexpanded (a text that names itself, or nesting deeper than " + std::to_string(MAX_DEPTH) + ")");
}

}  // namespace hovrel
