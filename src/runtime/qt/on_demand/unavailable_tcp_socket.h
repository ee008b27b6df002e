#pragma once

#include "runtime/net/tcp_socket.h"

#include <memory>

namespace rt::qt {

// The socket of a platform that has none: every connect fails with
// SOCKET_ERROR_OTHER on a later turn of the loop (as long as the socket is not
// closed, destroyed or connected again meanwhile), and nothing is ever read or
// sent.
class UnavailableTcpSocket final : public TcpSocket {
public:
    void setListener(Listener listener) override { _listener = std::move(listener); }
    void connect(const std::string& host, int port) override;
    void close() override { ++_attempt; }
    bool connected() const override { return false; }

    std::size_t bytesAvailable() const override { return 0; }
    std::size_t read(std::uint8_t*, std::size_t) override { return 0; }
    void write(const std::uint8_t*, std::size_t) override {}
    void flush() override {}

private:
    Listener _listener;
    // Counts connects and closes, so that a failure reports only the latest connect.
    unsigned _attempt = 0;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace rt::qt
