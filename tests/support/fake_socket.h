#pragma once

#include "runtime/net/socket_error.h"
#include "runtime/net/socket_factory.h"

#include <memory>
#include <string>
#include <vector>

namespace rt::testing {

class FakeTcpSocket;

// The far end of one fake socket, played by the test: it accepts or refuses
// the connect, sends bytes in any pieces, closes or fails the connection, and
// keeps what the client wrote. Notifications reach the client at once, inside
// the call, guarded by the loop as the platform's are. It outlives its socket,
// so a test can look at it after the client dropped the socket.
class FakeSocketPeer {
public:
    bool connectRequested() const { return _connectRequested; }
    const std::string& host() const { return _host; }
    int port() const { return _port; }
    bool connected() const { return _connected; }
    // The client closed or destroyed its socket.
    bool closedByClient() const { return _closedByClient; }

    void acceptConnect();
    void refuseConnect(int error = SOCKET_ERROR_CONNECTION_REFUSED);
    // The bytes arrive in one notification.
    void send(const Bytes& bytes);
    // The bytes arrive in pieces of `pieceSize`, one notification each.
    void sendInPieces(const Bytes& bytes, std::size_t pieceSize);
    void close();
    void fail(int error);

    // Bytes the client wrote and flushed, in order.
    const Bytes& received() const { return _received; }
    // Bytes sent to the client that it has not read yet.
    std::size_t unreadCount() const { return _incoming.size() - _incomingOffset; }
    // Bytes written but not flushed yet.
    std::size_t unflushedCount() const { return _unflushed.size(); }
    void clearReceived() { _received.clear(); }

private:
    friend class FakeTcpSocket;

    void requireLiveSocket(const char* action) const;
    void end();

    bool _socketAlive = true;
    bool _connectRequested = false;
    bool _connected = false;
    bool _ended = false;
    bool _closedByClient = false;
    std::string _host;
    int _port = 0;
    TcpSocket::Listener _listener;
    Bytes _incoming;
    std::size_t _incomingOffset = 0;
    Bytes _unflushed;
    Bytes _received;
};

// How a fake socket's connect ends on its own, on the next turn of the loop.
enum class ConnectOutcome {
    // Waits for the test to accept or refuse it.
    Pending,
    Accept,
    Refuse,
};

// Installs itself as the current socket factory for its lifetime and makes
// fake sockets, keeping the peer of each one.
class FakeSocketFactory final : public SocketFactory {
public:
    FakeSocketFactory();
    ~FakeSocketFactory() override;
    FakeSocketFactory(const FakeSocketFactory&) = delete;
    FakeSocketFactory& operator=(const FakeSocketFactory&) = delete;

    std::unique_ptr<TcpSocket> createTcpSocket() override;

    // Applies to the connects made from now on.
    void setConnectOutcome(ConnectOutcome outcome, int error = SOCKET_ERROR_CONNECTION_REFUSED);

    std::size_t socketCount() const { return _peers.size(); }
    FakeSocketPeer& peer(std::size_t index);
    // The peer of the newest socket.
    FakeSocketPeer& lastPeer();

private:
    std::vector<std::shared_ptr<FakeSocketPeer>> _peers;
    ConnectOutcome _outcome = ConnectOutcome::Pending;
    int _refusal = SOCKET_ERROR_CONNECTION_REFUSED;
    SocketFactory* _previous;
};

}  // namespace rt::testing
