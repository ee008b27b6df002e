/*
 * Converts unsigned integers to and from big-endian bytes by shifting, so the result does not
 * depend on the machine's own byte order.
 */
#pragma once

#include "runtime/net/bytes.h"

#include <cstddef>
#include <cstdint>

namespace rt {

// Network byte order, most significant byte first.

inline void appendUint8(Bytes& out, std::uint8_t value) { out.push_back(value); }

inline void appendUint16(Bytes& out, std::uint16_t value) {
    // 0x1234 is appended as 0x12, then 0x34.
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

inline void appendUint32(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

inline std::uint16_t loadUint16(const std::uint8_t* in) {
    return static_cast<std::uint16_t>((in[0] << 8) | in[1]);
}

// The caller must ensure that four bytes are readable.
inline std::uint32_t loadUint32(const std::uint8_t* in) {
    // Each byte is widened first, as a promoted signed int could overflow when shifted by 24.
    return (std::uint32_t{in[0]} << 24) | (std::uint32_t{in[1]} << 16) | (std::uint32_t{in[2]} << 8) |
           std::uint32_t{in[3]};
}

}  // namespace rt
