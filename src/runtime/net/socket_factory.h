#pragma once

#include "runtime/net/tcp_socket.h"

#include <memory>

namespace rt {

// Makes the platform's sockets. The factory in use is `current()`, installed
// by the backend at start (rt::qt::QtSocketFactory) and by tests (a fake).
class SocketFactory {
public:
    virtual ~SocketFactory() = default;

    virtual std::unique_ptr<TcpSocket> createTcpSocket() = 0;

    static SocketFactory& current();
    static bool hasCurrent();
    static void setCurrent(SocketFactory* factory);
};

}  // namespace rt
