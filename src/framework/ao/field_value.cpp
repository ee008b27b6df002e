/*
 * Turns JSON values of whatever type into the numbers, texts, flags, ids and indices that record
 * fields hold. The numeric conversions take JSON integers directly and send the other types
 * through toNumber, whose real result is then wrapped to 32 bits or saturated to 64. Range checks
 * come before each cast from a real number, because casting one that does not fit is undefined
 * behaviour.
 */
#include "framework/ao/field_value.h"

#include "runtime/json/json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace hovrel {
namespace {
using Json = rt::Json;

constexpr double TWO_POW_32 = 4294967296.0;
// Exactly representable as a double, unlike the largest 64-bit signed integer, which would round
// up to this value.
constexpr double TWO_POW_63 = 9223372036854775808.0;

// A fixed set, unlike std::isspace, depends on no locale and accepts negative char values.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A text read as a number: blank is 0, a whole decimal or "0x" hexadecimal
// literal or a decimal real number is its value, anything else not-a-number.
double textToNumber(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // A bare "0x" fails the length test and then fails as a decimal, because parsing stops at the
    // x. Hexadecimal digits that overflow 64 bits give not-a-number too.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::uint64_t whole = 0;
        auto [end, error] = std::from_chars(first + 2, last, whole, 16);
        if (error == std::errc() && end == last) return static_cast<double>(whole);
        return std::numeric_limits<double>::quiet_NaN();
    }
    double sign = 1;
    if (*first == '+' || *first == '-') {
        if (*first == '-') sign = -1;
        ++first;
        // std::from_chars takes a minus sign of its own, so without this check "--5" would be read
        // as 5.
        if (first != last && (*first == '+' || *first == '-')) return std::numeric_limits<double>::quiet_NaN();
    }
    double number = 0;
    auto [end, error] = std::from_chars(first, last, number);
    // Trailing characters, as in "5px", reject the whole text; the second test catches a lone
    // sign, where nothing is left to parse.
    if (end != last || first == last) return std::numeric_limits<double>::quiet_NaN();
    // std::from_chars leaves number unchanged in this case, so the result has to come from the
    // text: "1e-999" gives zero and "-1e999" minus infinity.
    if (error == std::errc::result_out_of_range) {
        // Beyond the range of a real number: a negative exponent makes it a
        // zero, anything else an infinity.
        const std::string_view digits(first, static_cast<std::size_t>(last - first));
        const auto exponent = digits.find_first_of("eE");
        const bool tiny = exponent != std::string_view::npos && exponent + 1 < digits.size() && digits[exponent + 1] == '-';
        return sign * (tiny ? 0.0 : std::numeric_limits<double>::infinity());
    }
    if (error != std::errc()) return std::numeric_limits<double>::quiet_NaN();
    return sign * number;
}

std::uint32_t realToUint32(double number) {
    if (!std::isfinite(number)) return 0;
    // std::fmod keeps the sign of its first argument, hence the correction below: -1.5 truncates
    // to -1, stays -1 here and becomes 4294967295, while 4294967301 leaves 5.
    double wrapped = std::fmod(std::trunc(number), TWO_POW_32);
    if (wrapped < 0) wrapped += TWO_POW_32;
    return static_cast<std::uint32_t>(wrapped);
}

std::int64_t realToSeconds(double number) {
    if (!std::isfinite(number)) return 0;
    const double whole = std::trunc(number);
    // The bounds differ because 2^63 itself does not fit in the result but -2^63 does. Infinities
    // have already returned 0, so only finite numbers saturate.
    if (whole >= TWO_POW_63) return std::numeric_limits<std::int64_t>::max();
    if (whole < -TWO_POW_63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(whole);
}

std::string realToText(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero as well, which std::to_chars would write as "-0".
    if (number == 0) return "0";
    // The shortest form of a double that reads back exactly needs at most 24 characters, so the
    // buffer suffices and the error code is not consulted.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}
}  // namespace

double toNumber(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return 0;
        case Json::value_t::boolean: return value.get<bool>() ? 1 : 0;
        case Json::value_t::number_integer: return static_cast<double>(value.get<std::int64_t>());
        case Json::value_t::number_unsigned: return static_cast<double>(value.get<std::uint64_t>());
        case Json::value_t::number_float: return value.get<double>();
        case Json::value_t::string: return textToNumber(value.get_ref<const std::string&>());
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

std::uint32_t toUint32(const Json& value) {
    switch (value.type()) {
        // The integer cast already wraps modulo 2^32, and it avoids a detour through double, which
        // would lose low bits beyond 2^53.
        case Json::value_t::number_integer: return static_cast<std::uint32_t>(value.get<std::int64_t>());
        case Json::value_t::number_unsigned: return static_cast<std::uint32_t>(value.get<std::uint64_t>());
        default: return realToUint32(toNumber(value));
    }
}

// For example, 4294967295 gives -1 and 2147483648 gives -2147483648.
std::int32_t toInt32(const Json& value) { return static_cast<std::int32_t>(toUint32(value)); }

std::int64_t toSeconds(const Json& value) {
    switch (value.type()) {
        case Json::value_t::number_integer: return value.get<std::int64_t>();
        case Json::value_t::number_unsigned: {
            const auto number = value.get<std::uint64_t>();
            constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
            // A plain cast would turn values above the signed maximum into negative times.
            return number > most ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(number);
        }
        default: return realToSeconds(toNumber(value));
    }
}

std::string toText(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "";
        case Json::value_t::string: return value.get<std::string>();
        case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case Json::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
        case Json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
        case Json::value_t::number_float: return realToText(value.get<double>());
        default: return value.dump();
    }
}

bool toFlag(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return false;
        case Json::value_t::boolean: return value.get<bool>();
        case Json::value_t::number_integer: return value.get<std::int64_t>() != 0;
        case Json::value_t::number_unsigned: return value.get<std::uint64_t>() != 0;
        case Json::value_t::number_float: {
            const double number = value.get<double>();
            // Not-a-number compares unequal to 0, so it needs its own test to count as false.
            return number != 0 && !std::isnan(number);
        }
        // Only the length counts, so the texts "0" and "false" are true.
        case Json::value_t::string: return !value.get_ref<const std::string&>().empty();
        default: return true;
    }
}

std::optional<std::string> toRecordId(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            if (text.empty()) return std::nullopt;
            return text;
        }
        case Json::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
        case Json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
        case Json::value_t::number_float: {
            const double number = value.get<double>();
            // 5.0 passes and becomes "5", the same id as the integer 5; 5.5 is refused.
            if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
            // Refused rather than saturated, since saturating would give different large numbers
            // the same id.
            if (number >= TWO_POW_63 || number < -TWO_POW_63) return std::nullopt;
            return std::to_string(static_cast<std::int64_t>(number));
        }
        default: return std::nullopt;
    }
}

std::optional<std::size_t> toFieldIndex(std::string_view key) {
    std::size_t index = 0;
    std::size_t digits = 0;
    for (char c : key) {
        if (c < '0' || c > '9') break;
        index = index * 10 + static_cast<std::size_t>(c - '0');
        // Checking after each digit keeps index at or below 40959 (4095 * 10 + 9), so a key of any
        // length cannot overflow it.
        if (index > MAX_FIELD_INDEX) return std::nullopt;
        ++digits;
    }
    // Tells a key without leading digits from "0", as index is 0 in both cases; "12abc" gives 12
    // and "007" gives 7.
    if (digits == 0) return std::nullopt;
    return index;
}

// The result points into `object`, so it must not be used once that member is changed away or
// destroyed.
const Json* findMember(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto& members = object.get_ref<const Json::object_t&>();
    const auto found = members.find(key);
    return found == members.end() ? nullptr : &found->second;
}

}  // namespace hovrel
