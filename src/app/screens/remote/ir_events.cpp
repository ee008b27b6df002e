/*
 * Turns loosely typed server events into checked values. Both readers test the event type first
 * and then fetch their fields through helpers that return nothing on a missing or mistyped member,
 * so callers never see a half-filled result.
 */
#include "app/screens/remote/ir_events.h"

#include "framework/ao/field_value.h"
#include "runtime/json/json.h"

#include <limits>

namespace hovrel {
namespace {

bool hasType(const rt::Json& event, const char* type) {
    const auto* found = findMember(event, "type");
    return found != nullptr && found->is_string() && found->get_ref<const std::string&>() == type;
}

std::optional<std::string> textOf(const rt::Json& event, const char* key) {
    const auto* found = findMember(event, key);
    if (found == nullptr || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// Accepts whole numbers that fit an int. Unsigned values take their own branch because reading a
// huge one as signed could wrap to a negative number and pass the range check; 2147483648 gives
// nothing instead.
std::optional<int> intOf(const rt::Json& event, const char* key) {
    const auto* found = findMember(event, key);
    if (found == nullptr || !found->is_number_integer()) return std::nullopt;
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(value);
    }
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<std::string> irPressController(const rt::Json& event) {
    if (!hasType(event, "ir_press")) return std::nullopt;
    return textOf(event, "irId");
}

std::optional<IrLearnOutcome> irLearnOutcome(const rt::Json& event) {
    if (!hasType(event, "ir_learn")) return std::nullopt;
    auto irId = textOf(event, "irId");
    auto irIdx = intOf(event, "irIdx");
    const auto* successed = findMember(event, "successed");
    if (!irId || !irIdx || successed == nullptr || !successed->is_number()) return std::nullopt;
    // Only a negative number is a failure: -1 fails, while 0 and 1 both succeed.
    return IrLearnOutcome{*irId, *irIdx, !(successed->get<double>() < 0)};
}

}  // namespace hovrel
