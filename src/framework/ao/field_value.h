#pragma once

#include "runtime/json/json_fwd.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hovrel {

// Seconds of the server clock, as records carry them.
using Seconds = std::int64_t;

// Conversions of JSON values received in records to the value types of record
// fields. Every conversion is total: whatever the server sends gives a defined
// value, never undefined behaviour or an exception.
//
// Numbers convert as the phone runtime's numeric conversions do: a text is read
// as a decimal number, true is 1, false and null are 0, and anything that is
// not a number (an unreadable text, an array, an object) counts as not-a-number.

// The value as a real number (not-a-number where it has none).
double toNumber(const rt::Json& value);

// Unsigned 32-bit conversion: the number without its fraction, wrapped modulo
// 2^32 (so -1 gives 4294967295); not-a-number and infinities give 0.
std::uint32_t toUint32(const rt::Json& value);

// Signed 32-bit conversion: the unsigned conversion read as two's complement.
std::int32_t toInt32(const rt::Json& value);

// Seconds of the server clock: the number without its fraction, held in 64
// bits (values beyond that range saturate); not-a-number gives 0.
std::int64_t toSeconds(const rt::Json& value);

// The value as text: a text as it stands, null as "", flags as "true" and
// "false", numbers in their shortest form ("5", "2.5"), arrays and objects as
// their JSON text.
std::string toText(const rt::Json& value);

// The truth of the value: false, 0, null and "" are false, everything else true.
bool toFlag(const rt::Json& value);

// A record id: a non-empty text, or a whole number written in decimal;
// nothing for anything else.
std::optional<std::string> toRecordId(const rt::Json& value);

// The highest index that a slot array or an index-keyed list takes from the
// server. Larger indices are refused so that one value cannot make the client
// allocate without limit.
inline constexpr std::size_t MAX_FIELD_INDEX = 4095;

// The index named by a key of an index-keyed object: the number formed by its
// leading decimal digits. Nothing when it does not begin with a digit or names
// an index above MAX_FIELD_INDEX.
std::optional<std::size_t> toFieldIndex(std::string_view key);

// The member `key` of a JSON object, or nullptr when the value is not an object
// or has no such member.
const rt::Json* findMember(const rt::Json& object, std::string_view key);

// The conversion that a field of value type T applies to a received value.
template <class T>
struct FieldValue;

template <>
struct FieldValue<std::string> {
    static std::string from(const rt::Json& value) { return toText(value); }
};

template <>
struct FieldValue<std::int32_t> {
    static std::int32_t from(const rt::Json& value) { return toInt32(value); }
};

template <>
struct FieldValue<std::int64_t> {
    static std::int64_t from(const rt::Json& value) { return toSeconds(value); }
};

template <>
struct FieldValue<bool> {
    static bool from(const rt::Json& value) { return toFlag(value); }
};

}  // namespace hovrel
