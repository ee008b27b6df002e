/*
 * Builds unconnected sockets with the factory's connect time-out; the caller owns them.
 */
#include "runtime/qt/network/qt_socket_factory.h"

#include "runtime/qt/network/qt_tcp_socket.h"

namespace rt::qt {

std::unique_ptr<TcpSocket> QtSocketFactory::createTcpSocket() {
    return std::make_unique<QtTcpSocket>(_connectTimeoutMs);
}

}  // namespace rt::qt
