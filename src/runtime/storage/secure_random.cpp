#include "runtime/storage/secure_random.h"

#include <openssl/rand.h>

#include <climits>
#include <stdexcept>

namespace rt {

void fillSecureRandom(std::span<unsigned char> bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) ||
        RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the secure random source failed");
    }
}

}  // namespace rt
