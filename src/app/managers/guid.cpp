/*
 * Makes device ids by hashing the clock, a namespace, a random number and a process-wide counter,
 * and checks whether a text has the form of such an id.
 */
#include "app/managers/guid.h"

#include "framework/misc/process_state.h"
#include "runtime/loop.h"
#include "runtime/storage/secure_random.h"
#include "runtime/storage/sha1_digest.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace hovrel {
namespace {
constexpr std::size_t ID_LENGTH = 32;

std::uint64_t& counter() {
    static std::uint64_t instance = 0;
    static const bool registered = [] {
        // Registered once, at the first use; after a process state reset the count starts again at
        // 0.
        registerProcessStateReset([] { instance = 0; });
        return true;
    }();
    (void)registered;
    return instance;
}

// A real number drawn uniformly from [0, largest finite double), as the
// shortest decimal text that reads back the same.
std::string randomRealText() {
    std::array<unsigned char, 8> bytes;
    rt::fillSecureRandom(bytes);
    std::uint64_t bits = 0;
    for (unsigned char byte : bytes) bits = (bits << 8) | byte;
    // Dropping the low 11 bits leaves 53, which a double holds exactly, so the quotient stays
    // below 1.
    const double unit = static_cast<double>(bits >> 11) / 9007199254740992.0;  // 53 bits over 2^53
    const double value = unit * std::numeric_limits<double>::max();
    // The shortest text of a finite double takes at most 24 characters, so the conversion fits.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string GUID::create(const std::string& ns) {
    const std::string input = std::to_string(rt::Loop::current().wallClockMs()) + ns + randomRealText() +
                              std::to_string(counter()++);
    // A SHA-1 digest has 40 hexadecimal digits; the first 32 are kept.
    return rt::sha1Hex(input).substr(0, ID_LENGTH);
}

bool GUID::isValid(const std::string& id) {
    return id.size() == ID_LENGTH &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace hovrel
