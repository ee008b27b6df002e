#pragma once

#include "runtime/net/socket_factory.h"
#include "runtime/qt/on_demand/on_demand_module.h"

namespace rt::qt {

// Makes the on-demand module's TCP sockets, so that the module is loaded when
// the first socket is made. Without the module each socket is made all the
// same, and its connect fails with SOCKET_ERROR_OTHER on a later turn.
class OnDemandSocketFactory final : public SocketFactory {
public:
    explicit OnDemandSocketFactory(int connectTimeoutMs = TcpSocket::CONNECT_TIMEOUT_MS,
                                   OnDemandSource services = onDemandServices)
        : _connectTimeoutMs(connectTimeoutMs), _services(services) {}

    std::unique_ptr<TcpSocket> createTcpSocket() override;

private:
    int _connectTimeoutMs;
    OnDemandSource _services;
};

}  // namespace rt::qt
