/*
 * Asks the services source at each call, and turns missing services into a socket that fails to
 * connect, not a null pointer.
 */
#include "runtime/qt/on_demand/on_demand_socket_factory.h"

#include "runtime/qt/on_demand/unavailable_tcp_socket.h"

namespace rt::qt {

std::unique_ptr<TcpSocket> OnDemandSocketFactory::createTcpSocket() {
    if (const OnDemandServices* services = _services()) return services->createTcpSocket(_connectTimeoutMs);
    return std::make_unique<UnavailableTcpSocket>();
}

}  // namespace rt::qt
