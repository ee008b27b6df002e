/*
 * Fills the placeholders of a text by recursion: translate starts a look-up, expand copies the
 * plain pieces and hands each placeholder to replace, which inserts a value or looks up a nested
 * text one level deeper. The step count, the byte count and the stop flag are shared by all
 * levels, so the bounds hold for the whole translation. They are not reset, so each translation
 * needs its own expander.
 */
#include "app/managers/language_expander.h"

#include "framework/log/log.h"

#include <algorithm>

namespace hovrel {
namespace {
using Json = rt::Json;

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A list or a plain value counts as no parameters, just as null and an empty map do.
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
    // Maps and lists are inserted as compact JSON; the replace handler substitutes invalid UTF-8
    // where dump would otherwise throw.
    default: return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

const Json& none() {
    // A static null lets member return a reference in every case.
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
    // Kept for the error lines, which name the key first asked for even when a nested text causes
    // the stop.
    _rootKey = key;
    return lookUp(key, params, 0);
}

std::string LanguageExpander::lookUp(std::string_view key, const Json& params, int depth) {
    // A key without a text becomes the text itself, so placeholders inside the key are expanded
    // too. The view may then point into the key, which has to outlive the expansion.
    std::string_view text = _table.text(key).value_or(key);
    if (text.empty()) return "";
    const bool plain = hasNoParams(params);
    // The key is listed only while its text is being expanded, so a text used twice side by side
    // is not mistaken for a loop. Look-ups with parameters are not listed, since other parameters
    // can give another text; the depth bound ends those.
    if (plain) _plainLookUps.emplace_back(key);
    std::string result = expand(text, params, depth);
    if (plain) _plainLookUps.pop_back();
    return result;
}

std::string LanguageExpander::expand(std::string_view text, const Json& params, int depth) {
    std::string out;
    out.reserve(std::min(text.size(), MAX_OUTPUT_BYTES));
    std::size_t i = 0;
    while (i < text.size() && !_stopped) {
        const std::size_t open = text.find("{{", i);
        if (open == std::string_view::npos) {
            append(out, text.substr(i));
            break;
        }
        append(out, text.substr(i, open - i));
        std::size_t end = open + 2;
        while (end < text.size() && isNameChar(text[end])) ++end;
        // A name needs at least one character and a closing "}}". Otherwise a single brace is
        // copied and the search resumes one character on, so "{{{a}}" gives "{" followed by the
        // replacement of "{{a}}".
        if (end > open + 2 && text.compare(end, 2, "}}") == 0) {
            replace(out, text.substr(open + 2, end - open - 2), text.substr(open, end + 2 - open), params, depth);
            i = end + 2;
        } else {
            append(out, text.substr(open, 1));
            i = open + 1;
        }
    }
    return out;
}

void LanguageExpander::replace(std::string& out, std::string_view name, std::string_view placeholder,
                               const Json& params, int depth) {
    if (_stopped) return;
    if (++_steps > MAX_STEPS) {
        stopWorking("more than " + std::to_string(MAX_STEPS) + " placeholders");
        return;
    }
    const Json& value = member(params, name);
    std::string nestedKey;
    const Json* nestedParams = &none();
    // A missing parameter and a null one look the same here. The name becomes the key, and its
    // text is expanded without the caller's parameters.
    if (value.is_null()) {
        nestedKey = name;
    } else if (value.is_object() && value.contains("lang")) {
        nestedKey = valueText(member(value, "lang"));
        nestedParams = &member(value, "params");
    } else {
        // Inserted as it stands: the output is not scanned again, so a "{{x}}" inside a value
        // stays literal.
        append(out, valueText(value));
        return;
    }
    // The first text has depth 0, so eight nested levels are expanded and a ninth is left as its
    // placeholder.
    if (depth + 1 > MAX_DEPTH || (hasNoParams(*nestedParams) && isExpandingWithoutParams(nestedKey))) {
        reportStop(placeholder);
        append(out, placeholder);
        return;
    }
    // The nested text's pieces were counted as it was made.
    out += lookUp(nestedKey, *nestedParams, depth + 1);
}

void LanguageExpander::append(std::string& out, std::string_view piece) {
    if (_stopped) return;
    // The count never passes the bound, so this unsigned subtraction cannot wrap.
    const std::size_t room = MAX_OUTPUT_BYTES - _outputBytes;
    if (piece.size() <= room) {
        out += piece;
        _outputBytes += piece.size();
        return;
    }
    // Backs up over UTF-8 continuation bytes so that no character is split. With room for 1 byte
    // and a two-byte character next, piece[1] is a continuation byte and the cut moves to 0.
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(piece[cut]) & 0xC0) == 0x80) --cut;
    out += piece.substr(0, cut);
    _outputBytes = MAX_OUTPUT_BYTES;
    stopWorking("a text longer than " + std::to_string(MAX_OUTPUT_BYTES) + " bytes");
}

void LanguageExpander::stopWorking(const std::string& reason) {
    _stopped = true;
    Log::error("translate \"" + _rootKey + "\": stopped at " + reason + "; the text is cut there");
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
