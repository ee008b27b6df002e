#pragma once

#include "runtime/net/bytes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace rt {

// The platform's TCP client socket. Everything is asynchronous: `connect`
// returns at once and name resolution and the connect go on in the loop;
// writes go to the socket's outgoing buffer and `flush` hands them to the
// network without blocking. Received bytes stay in the socket's incoming buffer
// until they are read, so a reader can wait for more.
//
// Notifications arrive from the loop. `failed` and `closed` end the socket:
// nothing is reported after either, and only a new socket connects again.
// Closing from this side (`close`, or destroying the socket) reports nothing.
// A listener may close or destroy the socket from inside any notification.
//
// No socket policy has to be requested before connecting on this platform.
class TcpSocket {
public:
    // Time after which a connect (name resolution included) that has not
    // completed fails with SOCKET_ERROR_TIMED_OUT.
    static constexpr int CONNECT_TIMEOUT_MS = 15000;

    struct Listener {
        std::function<void()> connected = nullptr;
        // New bytes are waiting in the incoming buffer.
        std::function<void()> data = nullptr;
        // The peer closed the connection.
        std::function<void()> closed = nullptr;
        // The connect or the connection failed; the argument is one of the
        // SOCKET_ERROR_ numbers.
        std::function<void(int error)> failed = nullptr;
    };

    virtual ~TcpSocket() = default;

    virtual void setListener(Listener listener) = 0;
    virtual void connect(const std::string& host, int port) = 0;
    // Stops the socket without a notification. Bytes already written still go
    // out before the connection closes.
    virtual void close() = 0;
    virtual bool connected() const = 0;

    virtual std::size_t bytesAvailable() const = 0;
    // Moves up to `count` bytes of the incoming buffer into `out`; gives the
    // number moved.
    virtual std::size_t read(std::uint8_t* out, std::size_t count) = 0;
    // Appends to the outgoing buffer; nothing while not connected.
    virtual void write(const std::uint8_t* data, std::size_t count) = 0;
    virtual void flush() = 0;

    // Big-endian reads from the incoming buffer. Reading more than is
    // available throws std::out_of_range and consumes nothing.
    std::uint8_t readUnsignedByte();
    std::uint32_t readUnsignedInt();
    Bytes readBytes(std::size_t count);
    // Drops up to `count` incoming bytes; gives the number dropped.
    std::size_t skip(std::size_t count);

    void writeBytes(const Bytes& bytes) { write(bytes.data(), bytes.size()); }
};

}  // namespace rt
