/*
 * Checks the types and ranges in a login answer; the login screen passes isUsableLoginAnswer along
 * with its login request.
 */
#include "app/screens/login/login_answer.h"

#include "runtime/json/json.h"

#include <cmath>
#include <cstdint>

namespace hovrel {
namespace {
constexpr std::int64_t MAX_SERVER_SECONDS = 100'000'000'000;

// A key holding null counts the same as a missing key.
bool isAbsent(const rt::Json& data, const char* key) {
    const auto found = data.find(key);
    return found == data.end() || found->is_null();
}

bool isUsableServerTime(const rt::Json& value) {
    // Compared as unsigned, because a value beyond the signed 64-bit range would turn into a wrong
    // number if read as signed.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(MAX_SERVER_SECONDS);
    if (value.is_number_integer()) {
        const auto seconds = value.get<std::int64_t>();
        return seconds >= -MAX_SERVER_SECONDS && seconds <= MAX_SERVER_SECONDS;
    }
    if (value.is_number_float()) {
        const double seconds = value.get<double>();
        // 12.0 passes and 12.5 does not. NaN fails the first test, as it is unequal to itself, and
        // infinity fails the second.
        return std::trunc(seconds) == seconds && std::fabs(seconds) <= static_cast<double>(MAX_SERVER_SECONDS);
    }
    return false;
}
}  // namespace

bool isUsableLoginAnswer(const rt::Json& data) {
    if (!data.is_object()) return false;
    const auto gateway = data.find("gatewayMacAddr");
    if (gateway == data.end() || !gateway->is_string() || gateway->get_ref<const std::string&>().empty()) return false;
    if (!isAbsent(data, "serverTime") && !isUsableServerTime(data.at("serverTime"))) return false;
    return isAbsent(data, "online") || data.at("online").is_boolean();
}

}  // namespace hovrel
