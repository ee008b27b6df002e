#pragma once

#include "runtime/net/bytes.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hovrel {

// A value that does not fit the field or the frame meant to carry it.
class PacketSizeError : public std::length_error {
public:
    using std::length_error::length_error;
};

// A growable big-endian byte buffer with one position for reading and
// writing; the base of the relay packets. Writes go at the position,
// overwriting or extending the buffer; reads past the end throw
// std::out_of_range.
class Packet {
public:
    // The most bytes a UTF field (16-bit byte count, then UTF-8) can carry.
    static constexpr std::size_t MAX_UTF_LENGTH = 0xFFFF;

    virtual ~Packet() = default;

    void writeByte(std::uint8_t value);
    void writeUnsignedShort(std::uint16_t value);
    void writeUnsignedInt(std::uint32_t value);
    // Throws PacketSizeError when the text is longer than MAX_UTF_LENGTH bytes.
    void writeUTF(std::string_view text);
    void writeBytes(const rt::Bytes& bytes);

    std::uint8_t readUnsignedByte();
    std::uint16_t readUnsignedShort();
    std::uint32_t readUnsignedInt();
    std::string readUTF();
    rt::Bytes readBytes(std::size_t count);

    std::size_t position() const { return _position; }
    void setPosition(std::size_t position);
    std::size_t length() const { return _buffer.size(); }
    std::size_t bytesAvailable() const { return _buffer.size() - _position; }
    const rt::Bytes& bytes() const { return _buffer; }

    // Called by the frame writer before it copies the whole buffer: rewinds.
    virtual void onSend();
    // Hook for a packet that was received; nothing on this side decodes
    // packets, so it does nothing.
    virtual void onRecv();

private:
    void put(const std::uint8_t* data, std::size_t count);
    const std::uint8_t* take(std::size_t count);

    rt::Bytes _buffer;
    std::size_t _position = 0;
};

}  // namespace hovrel
