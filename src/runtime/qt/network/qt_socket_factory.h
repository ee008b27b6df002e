#pragma once

#include "runtime/net/socket_factory.h"

namespace rt::qt {

// Makes QtTcpSocket sockets; installed as the current factory at start.
class QtSocketFactory final : public SocketFactory {
public:
    explicit QtSocketFactory(int connectTimeoutMs = TcpSocket::CONNECT_TIMEOUT_MS)
        : _connectTimeoutMs(connectTimeoutMs) {}

    std::unique_ptr<TcpSocket> createTcpSocket() override;

private:
    int _connectTimeoutMs;
};

}  // namespace rt::qt
