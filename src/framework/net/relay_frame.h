#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace hovrel::relay_frame {

// A relay frame on the wire, both ways: the marker, the frame's whole length
// (header included) as unsigned 32-bit big-endian, a checksum byte, then the
// payload.
inline constexpr std::uint8_t MARKER = 0xAA;
inline constexpr std::uint32_t HEADER_LENGTH = 6;
// The largest payload whose frame length still fits the 32-bit length field.
inline constexpr std::uint64_t MAX_PAYLOAD_LENGTH = std::numeric_limits<std::uint32_t>::max() - HEADER_LENGTH;

// The byte that makes the marker, the four length bytes and itself add up to a
// multiple of 256.
constexpr std::uint8_t checksum(std::uint32_t frameLength) {
    const unsigned sum = MARKER + (frameLength >> 24 & 0xFF) + (frameLength >> 16 & 0xFF) + (frameLength >> 8 & 0xFF) +
                         (frameLength & 0xFF);
    return static_cast<std::uint8_t>(0x100 - (sum & 0xFF));
}

constexpr bool fitsInFrame(std::uint64_t payloadLength) { return payloadLength <= MAX_PAYLOAD_LENGTH; }

// The six header bytes of a frame around a payload of `payloadLength` bytes,
// which must fit in a frame.
constexpr std::array<std::uint8_t, HEADER_LENGTH> header(std::uint64_t payloadLength) {
    const auto length = static_cast<std::uint32_t>(payloadLength + HEADER_LENGTH);
    return {MARKER,
            static_cast<std::uint8_t>(length >> 24),
            static_cast<std::uint8_t>(length >> 16),
            static_cast<std::uint8_t>(length >> 8),
            static_cast<std::uint8_t>(length),
            checksum(length)};
}

}  // namespace hovrel::relay_frame
