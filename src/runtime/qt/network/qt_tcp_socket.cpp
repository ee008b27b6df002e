/*
 * Turns QTcpSocket signals into listener notifications. connect drops any earlier socket, wires a
 * new one and starts the time-out; the handlers then check `_finished`, which is set before an
 * ending is reported, so that later signals for the same connection are ignored. release cuts the
 * signals and leaves the old socket to close by itself, so this object can reconnect or be
 * destroyed while written bytes are still going out.
 */
#include "runtime/qt/network/qt_tcp_socket.h"

#include "runtime/loop.h"
#include "runtime/net/socket_notification.h"
#include "runtime/net/socket_error.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>

namespace rt::qt {
namespace {

int errorNumber(QAbstractSocket::SocketError error) {
    switch (error) {
        case QAbstractSocket::ConnectionRefusedError: return SOCKET_ERROR_CONNECTION_REFUSED;
        case QAbstractSocket::HostNotFoundError: return SOCKET_ERROR_HOST_NOT_FOUND;
        case QAbstractSocket::SocketAccessError: return SOCKET_ERROR_ACCESS_DENIED;
        case QAbstractSocket::SocketTimeoutError: return SOCKET_ERROR_TIMED_OUT;
        case QAbstractSocket::NetworkError: return SOCKET_ERROR_NETWORK;
        default: return SOCKET_ERROR_OTHER;
    }
}

}  // namespace

QtTcpSocket::QtTcpSocket(int connectTimeoutMs) : _connectTimeoutMs(connectTimeoutMs) {}

QtTcpSocket::~QtTcpSocket() { release(); }

void QtTcpSocket::setListener(Listener listener) { _listener = std::move(listener); }

void QtTcpSocket::connect(const std::string& host, int port) {
    release();
    // Cleared only after the old socket is detached, so that the new attempt can report again.
    _finished = false;
    // The port is checked before it is narrowed to 16 bits below, where 65536 would wrap to 0.
    if (host.empty() || port < 1 || port > 65535) {
        failLater(SOCKET_ERROR_INVALID_ADDRESS);
        return;
    }
    _socket = new QTcpSocket;
    _connectTimer = new QTimer(_socket);
    _connectTimer->setSingleShot(true);
    // The handlers capture `this`, and the socket may outlive it, so every connection is kept for
    // release to cut.
    _links.push_back(QObject::connect(_connectTimer, &QTimer::timeout, [this] { onFailure(SOCKET_ERROR_TIMED_OUT); }));
    _links.push_back(QObject::connect(_socket, &QTcpSocket::connected, [this] { onConnected(); }));
    _links.push_back(QObject::connect(_socket, &QTcpSocket::readyRead, [this] { onReadyRead(); }));
    _links.push_back(QObject::connect(_socket, &QTcpSocket::disconnected, [this] { onPeerClosed(); }));
    _links.push_back(QObject::connect(_socket, &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError error) {
        // Qt reports a peer's close as this error and again as disconnected. Both lead to
        // onPeerClosed, and the second finds `_finished` set.
        if (error == QAbstractSocket::RemoteHostClosedError) {
            onPeerClosed();
        } else {
            onFailure(errorNumber(error));
        }
    }));
    _connectTimer->start(_connectTimeoutMs);
    _socket->connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
}

void QtTcpSocket::close() {
    // Marking the end first also silences a failure that failLater has already queued.
    finish();
    release();
}

bool QtTcpSocket::lowDelay() const {
    return _connected && _socket->socketOption(QAbstractSocket::LowDelayOption).toInt() != 0;
}

std::size_t QtTcpSocket::bytesAvailable() const {
    // The socket is kept after the peer closes, so bytes received before that can still be read.
    return _socket == nullptr ? 0 : static_cast<std::size_t>(_socket->bytesAvailable());
}

std::size_t QtTcpSocket::read(std::uint8_t* out, std::size_t count) {
    if (_socket == nullptr || count == 0) return 0;
    const qint64 got = _socket->read(reinterpret_cast<char*>(out), static_cast<qint64>(count));
    // Qt gives -1 on failure, which callers see as no bytes.
    return got < 0 ? 0 : static_cast<std::size_t>(got);
}

void QtTcpSocket::write(const std::uint8_t* data, std::size_t count) {
    // Bytes written before the connection is up, or after it has ended, are dropped and not
    // queued.
    if (!_connected || count == 0) return;
    _socket->write(reinterpret_cast<const char*>(data), static_cast<qint64>(count));
}

void QtTcpSocket::flush() {
    if (_connected) _socket->flush();
}

void QtTcpSocket::onConnected() {
    if (_finished) return;
    _connectTimer->stop();
    // Set before the listener is told, so even its first write goes out without delay.
    _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    _connected = true;
    notifySocketListener(_listener.connected);
}

void QtTcpSocket::onReadyRead() {
    if (_finished) return;
    notifySocketListener(_listener.data);
}

void QtTcpSocket::onPeerClosed() {
    if (_finished) return;
    finish();
    notifySocketListener(_listener.closed);
}

void QtTcpSocket::onFailure(int error) {
    if (_finished) return;
    // The end is recorded before abort, whose disconnected signal would otherwise be reported as a
    // close. The socket is null when connect refused the address.
    finish();
    if (_socket != nullptr) _socket->abort();
    notifySocketListener(_listener.failed, error);
}

void QtTcpSocket::finish() {
    _finished = true;
    _connected = false;
    if (_connectTimer != nullptr) _connectTimer->stop();
}

void QtTcpSocket::release() {
    // Links are cut first because aborting or closing below emits signals that would reach this
    // object.
    for (auto& link : _links) QObject::disconnect(link);
    _links.clear();
    _connected = false;
    QTcpSocket* socket = _socket;
    _socket = nullptr;
    _connectTimer = nullptr;  // a child of the socket
    if (socket == nullptr) return;
    // The application owns a released socket, so that one still closing when
    // the application ends is not left behind.
    if (QCoreApplication::instance() != nullptr) socket->setParent(QCoreApplication::instance());
    // Without an established connection there is nothing worth waiting for, so the socket is
    // dropped at once.
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // Bytes already written still go out; the socket deletes itself once closed.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The socket is the timer's context, so the callback is cancelled if the socket is deleted
    // before the grace time ends.
    QTimer::singleShot(CLOSE_GRACE_MS, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->disconnectFromHost();
}

void QtTcpSocket::failLater(int error) {
    if (!Loop::hasCurrent()) return;
    // The deferred call may run after this object is gone; `_alive` expires with it and is checked
    // before `this` is used.
    const std::weak_ptr<char> alive = _alive;
    Loop::current().defer([this, alive, error] {
        // Only while no later connect has replaced the refused one.
        if (!alive.expired() && _socket == nullptr) onFailure(error);
    });
}

}  // namespace rt::qt
