#include "runtime/storage/secure_random.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace rt {

// The kernel's source, which the cryptographic libraries seed from too: it
// blocks only until the system's pool is first initialised, and a call may fill
// less than asked (a signal), so it is called until all is filled.
void fillSecureRandom(std::span<unsigned char> bytes) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw std::runtime_error("the secure random source failed");
        filled += static_cast<std::size_t>(got);
    }
}

}  // namespace rt
