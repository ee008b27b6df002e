/*
 * Encodes and decodes packet fields in a byte buffer, with one position shared by reading and
 * writing. Writers go through put(), which overwrites or appends at the position; readers go
 * through take(), which checks the remaining bytes first. Because the position is shared, a packet
 * just written must be rewound before its fields can be read back.
 */
#include "framework/net/packet.h"

#include "runtime/net/big_endian.h"

#include <algorithm>
#include <array>

namespace hovrel {

void Packet::put(const std::uint8_t* data, std::size_t count) {
    // Fills a gap with zeros; without this the unsigned subtraction below would wrap.
    if (_position > _buffer.size()) _buffer.resize(_position);
    // What lies within the buffer is overwritten, the rest appended.
    const std::size_t overwritten = std::min(count, _buffer.size() - _position);
    // With 6 bytes in the buffer and the position at 4, writing 5 bytes replaces 2 and appends 3,
    // leaving size and position at 9.
    std::copy_n(data, overwritten, _buffer.begin() + static_cast<std::ptrdiff_t>(_position));
    _buffer.insert(_buffer.end(), data + overwritten, data + count);
    _position += count;
}

const std::uint8_t* Packet::take(std::size_t count) {
    if (count > bytesAvailable()) throw std::out_of_range("Packet: read past the end");
    // Points into the buffer, so it holds only until the buffer next grows; the readers here copy
    // from it at once.
    const std::uint8_t* start = _buffer.data() + _position;
    _position += count;
    return start;
}

void Packet::writeByte(std::uint8_t value) { put(&value, 1); }

void Packet::writeUnsignedShort(std::uint16_t value) {
    // High byte first: 0x0102 goes out as 01 02.
    const std::array<std::uint8_t, 2> raw{static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    put(raw.data(), raw.size());
}

void Packet::writeUnsignedInt(std::uint32_t value) {
    const std::array<std::uint8_t, 4> raw{static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                                          static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    put(raw.data(), raw.size());
}

void Packet::writeUTF(std::string_view text) {
    // Checked before the length is written, so a refused text leaves the buffer unchanged. The
    // limit counts bytes, not characters.
    if (text.size() > MAX_UTF_LENGTH) {
        throw PacketSizeError("a UTF field holds at most 65535 bytes, not " + std::to_string(text.size()));
    }
    writeUnsignedShort(static_cast<std::uint16_t>(text.size()));
    put(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void Packet::writeBytes(const rt::Bytes& bytes) { put(bytes.data(), bytes.size()); }

std::uint8_t Packet::readUnsignedByte() { return *take(1); }

std::uint16_t Packet::readUnsignedShort() { return rt::loadUint16(take(2)); }

std::uint32_t Packet::readUnsignedInt() { return rt::loadUint32(take(4)); }

std::string Packet::readUTF() {
    const std::size_t fieldStart = _position;
    const std::uint16_t count = readUnsignedShort();
    if (count > bytesAvailable()) {
        // The count has already been consumed; stepping back lets a failed read leave the position
        // where it was.
        _position = fieldStart;
        throw std::out_of_range("Packet: UTF field runs past the end");
    }
    const std::uint8_t* start = take(count);
    return std::string(start, start + count);
}

rt::Bytes Packet::readBytes(std::size_t count) {
    const std::uint8_t* start = take(count);
    return rt::Bytes(start, start + count);
}

void Packet::setPosition(std::size_t position) { _position = std::min(position, _buffer.size()); }

void Packet::onSend() { _position = 0; }

void Packet::onRecv() {}

}  // namespace hovrel
