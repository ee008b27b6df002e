/*
 * Builds relay frames and takes a stream of them apart again for checking. The reader walks the
 * stream with one cursor for the headers and opens a second, bounded cursor over each payload, so
 * a packet cannot read into the next frame. Malformed input of either level ends in an exception,
 * and no partial list is returned.
 */
#include "support/relay_wire.h"

#include <stdexcept>

namespace hovrel::testing {
namespace {

// Reads big-endian values from a range of a byte array. It keeps a reference to the array, which
// must outlive it, and holds _at at or below _end.
class Cursor {
public:
    Cursor(const rt::Bytes& bytes, std::size_t begin, std::size_t end) : _bytes(bytes), _at(begin), _end(end) {}

    std::uint32_t number(int width) {
        need(static_cast<std::size_t>(width));
        std::uint32_t value = 0;
        // The bytes 0x01 0x02 give 1 * 256 + 2 = 258. The result holds 32 bits, so width may be at
        // most 4.
        for (int i = 0; i < width; ++i) value = value << 8 | _bytes[_at++];
        return value;
    }
    rt::Bytes bytes(std::size_t count) {
        need(count);
        rt::Bytes out(_bytes.begin() + static_cast<std::ptrdiff_t>(_at),
                      _bytes.begin() + static_cast<std::ptrdiff_t>(_at + count));
        _at += count;
        return out;
    }
    // The text follows a two-byte length that counts bytes, not characters.
    std::string utf() { return rt::textOf(bytes(number(2))); }
    bool done() const { return _at == _end; }
    std::size_t at() const { return _at; }

private:
    void need(std::size_t count) const {
        // Comparing with the remaining size avoids the overflow that _at + count could have with a
        // huge count.
        if (_end - _at < count) throw std::runtime_error("relay wire: cut short");
    }
    const rt::Bytes& _bytes;
    std::size_t _at;
    std::size_t _end;
};

RelayPacket decodePacket(Cursor& in) {
    RelayPacket packet;
    packet.type = static_cast<int>(in.number(1));
    switch (packet.type) {
        case 1: packet.registerId = in.utf(); break;
        case 2: {
            const std::uint32_t count = in.number(2);
            for (std::uint32_t i = 0; i < count; ++i) packet.members.push_back(in.utf());
            // The data length takes four bytes here but two in type 3.
            packet.data = in.bytes(in.number(4));
            break;
        }
        case 3: packet.data = in.bytes(in.number(2)); break;
        default: throw std::runtime_error("relay wire: unknown packet type " + std::to_string(packet.type));
    }
    // Bytes left over after the last field mean that the frame length and the packet disagree.
    if (!in.done()) throw std::runtime_error("relay wire: packet shorter than its frame");
    return packet;
}

}  // namespace

rt::Bytes joinBytes(std::initializer_list<rt::Bytes> parts) {
    rt::Bytes out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

rt::Bytes relayFrame(const rt::Bytes& payload) {
    // The length counts the whole frame: marker 1, length field 4, checksum 1, then the payload.
    const auto length = static_cast<std::uint32_t>(payload.size() + 6);
    rt::Bytes frame{0xAA,
                    static_cast<std::uint8_t>(length >> 24),
                    static_cast<std::uint8_t>(length >> 16),
                    static_cast<std::uint8_t>(length >> 8),
                    static_cast<std::uint8_t>(length)};
    unsigned sum = 0;
    for (std::uint8_t b : frame) sum += b;
    // The checksum brings the sum of the six header bytes to a multiple of 256; the payload is not
    // covered. For a two-byte payload the length is 8, the sum is 170 + 8 = 178 and the checksum
    // is 78.
    frame.push_back(static_cast<std::uint8_t>((256 - sum % 256) % 256));
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

std::vector<RelayPacket> readRelayPackets(const rt::Bytes& stream) {
    std::vector<RelayPacket> packets;
    Cursor header(stream, 0, stream.size());
    while (!header.done()) {
        const std::size_t frameStart = header.at();
        if (header.number(1) != 0xAA) throw std::runtime_error("relay wire: no marker");
        const std::uint32_t length = header.number(4);
        const std::uint32_t checksum = header.number(1);
        unsigned sum = 0xAA + checksum;
        for (int shift = 0; shift < 32; shift += 8) sum += length >> shift & 0xFF;
        if (sum % 256 != 0) throw std::runtime_error("relay wire: bad checksum");
        // The lower bound also keeps length - 6 from wrapping around below.
        if (length < 6 || stream.size() - frameStart < length) throw std::runtime_error("relay wire: bad length");
        Cursor body(stream, frameStart + 6, frameStart + length);
        packets.push_back(decodePacket(body));
        // The body cursor moved on its own, so the header cursor still has to step over the
        // payload to reach the next marker.
        header.bytes(length - 6);
    }
    return packets;
}

}  // namespace hovrel::testing
