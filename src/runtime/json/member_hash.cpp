/*
 * Hashes member names with a keyed hash whose key is drawn on first use and then kept for the life
 * of the process. The input is absorbed as little-endian 64-bit words, the last of which also
 * carries the length, and the four state words are folded into one result.
 */
#include "runtime/json/member_hash.h"

#include "runtime/storage/secure_random.h"

#include <bit>

namespace rt {
namespace {

// `count` must be at most 8, since a larger shift would be undefined; zero reads nothing and gives
// 0. The bytes 01 02 give 0x0201.
std::uint64_t readLittleEndian(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return value;
}

struct SipState {
    std::uint64_t v0, v1, v2, v3;

    void round() {
        v0 += v1;
        v1 = std::rotl(v1, 13) ^ v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16) ^ v2;
        v0 += v3;
        v3 = std::rotl(v3, 21) ^ v0;
        v2 += v1;
        v1 = std::rotl(v1, 17) ^ v2;
        v2 = std::rotl(v2, 32);
    }

    void absorb(std::uint64_t word) {
        v3 ^= word;
        round();
        round();
        v0 ^= word;
    }
};

// The key only has to be unknown to a peer.
const SipHashKey& processKey() {
    // Indexes store hashes, so the key must never change while the process runs.
    static const SipHashKey key = [] {
        SipHashKey made{};
        fillSecureRandom(made);
        return made;
    }();
    return key;
}

}  // namespace

std::uint64_t sipHash24(const SipHashKey& key, std::string_view data) {
    const std::uint64_t k0 = readLittleEndian(key.data(), 8);
    const std::uint64_t k1 = readLittleEndian(key.data() + 8, 8);
    SipState state{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
                   k1 ^ 0x7465646279746573ULL};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    const std::size_t whole = data.size() / 8 * 8;
    for (std::size_t at = 0; at < whole; at += 8) state.absorb(readLittleEndian(bytes + at, 8));
    // Takes the 0 to 7 leftover bytes, with the length modulo 256 in the top byte: 10 bytes leave
    // 2 here, under a top byte of 10.
    state.absorb(readLittleEndian(bytes + whole, data.size() - whole) | static_cast<std::uint64_t>(data.size()) << 56);
    state.v2 ^= 0xff;
    for (int i = 0; i < 4; ++i) state.round();
    return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

std::size_t memberNameHash(std::string_view name) { return static_cast<std::size_t>(sipHash24(processKey(), name)); }

}  // namespace rt
