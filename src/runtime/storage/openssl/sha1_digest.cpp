/*
 * Hashes bytes through OpenSSL's one-call EVP interface and spells the digest in lower-case
 * hexadecimal, high nibble first, so a byte 0x0a becomes "0a". A digest that fails throws and
 * yields no string.
 */
#include "runtime/storage/sha1_digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace rt {

std::string sha1Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha1(), nullptr) != 1) {
        throw std::runtime_error("the SHA-1 digest failed");
    }
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * size);
    for (unsigned int i = 0; i < size; ++i) {
        hex += DIGITS[digest[i] >> 4];
        hex += DIGITS[digest[i] & 0x0f];
    }
    return hex;
}

}  // namespace rt
