/*
 * Fails each connect through a deferred task that first checks whether it still matters.
 */
#include "runtime/qt/on_demand/unavailable_tcp_socket.h"

#include "runtime/loop.h"
#include "runtime/net/socket_error.h"
#include "runtime/net/socket_notification.h"

namespace rt::qt {

void UnavailableTcpSocket::connect(const std::string&, int) {
    const unsigned attempt = ++_attempt;
    const std::weak_ptr<char> alive = _alive;
    Loop::current().defer([this, alive, attempt] {
        // The token is checked first, because reading _attempt needs a living socket. After two
        // connects in a row the first task holds 1 against 2 and returns.
        if (alive.expired() || attempt != _attempt) return;
        notifySocketListener(_listener.failed, SOCKET_ERROR_OTHER);
    });
}

}  // namespace rt::qt
