#pragma once

#include "runtime/net/tcp_socket.h"

#include <QMetaObject>

#include <memory>
#include <vector>

class QTcpSocket;
class QTimer;

namespace rt::qt {

// The TCP client socket on QTcpSocket. Qt resolves names and connects
// asynchronously; a connect that takes longer than the connect time-out is
// aborted and fails with SOCKET_ERROR_TIMED_OUT. Every connection sends
// without delay (no Nagle coalescing): a small frame written while an
// earlier one is unacknowledged goes out at once instead of waiting for the
// peer's delayed acknowledgement.
class QtTcpSocket final : public TcpSocket {
public:
    // How long a socket closed from this side may take to hand its buffered
    // bytes to the network before it is aborted.
    static constexpr int CLOSE_GRACE_MS = 5000;

    explicit QtTcpSocket(int connectTimeoutMs = CONNECT_TIMEOUT_MS);
    ~QtTcpSocket() override;
    QtTcpSocket(const QtTcpSocket&) = delete;
    QtTcpSocket& operator=(const QtTcpSocket&) = delete;

    void setListener(Listener listener) override;
    void connect(const std::string& host, int port) override;
    void close() override;
    bool connected() const override { return _connected; }
    // Whether the connected socket has the low-delay option set, as the
    // system reports it; false while not connected.
    bool lowDelay() const;

    std::size_t bytesAvailable() const override;
    std::size_t read(std::uint8_t* out, std::size_t count) override;
    void write(const std::uint8_t* data, std::size_t count) override;
    void flush() override;

private:
    void onConnected();
    void onReadyRead();
    void onPeerClosed();
    void onFailure(int error);
    // Ends reporting: no notification follows.
    void finish();
    // Detaches the Qt socket and lets it close on its own.
    void release();
    void failLater(int error);

    int _connectTimeoutMs;
    QTcpSocket* _socket = nullptr;
    QTimer* _connectTimer = nullptr;
    std::vector<QMetaObject::Connection> _links;
    Listener _listener;
    bool _connected = false;
    bool _finished = false;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace rt::qt
