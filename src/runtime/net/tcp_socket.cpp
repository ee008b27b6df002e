/*
 * Builds the whole-value reads and the skipping on top of the virtual read() and bytesAvailable().
 * The reads check the amount first, so a short buffer throws with nothing consumed, while skip()
 * drops what there is.
 */
#include "runtime/net/tcp_socket.h"

#include "runtime/net/big_endian.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace rt {
namespace {
void requireAvailable(const TcpSocket& socket, std::size_t count) {
    if (socket.bytesAvailable() < count) throw std::out_of_range("TcpSocket: read past the received bytes");
}
}  // namespace

std::uint8_t TcpSocket::readUnsignedByte() {
    requireAvailable(*this, 1);
    std::uint8_t value = 0;
    read(&value, 1);
    return value;
}

std::uint32_t TcpSocket::readUnsignedInt() {
    requireAvailable(*this, 4);
    std::array<std::uint8_t, 4> raw{};
    read(raw.data(), raw.size());
    return loadUint32(raw.data());
}

Bytes TcpSocket::readBytes(std::size_t count) {
    // Checked before the allocation, so an excessive count throws without reserving memory for it.
    requireAvailable(*this, count);
    Bytes out(count);
    if (count != 0) read(out.data(), count);
    return out;
}

std::size_t TcpSocket::skip(std::size_t count) {
    std::array<std::uint8_t, 4096> sink{};
    std::size_t dropped = 0;
    while (dropped < count) {
        // Dropping 5000 bytes asks for 4096, then 904.
        const std::size_t want = std::min(sink.size(), count - dropped);
        const std::size_t got = read(sink.data(), want);
        // An empty buffer ends the loop early, which would otherwise spin forever.
        if (got == 0) break;
        dropped += got;
    }
    return dropped;
}

}  // namespace rt
