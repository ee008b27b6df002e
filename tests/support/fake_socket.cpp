/*
 * Connects a client's TcpSocket to a peer object that the test drives, without any network.
 * FakeTcpSocket holds no connection state itself: it reads and changes the fields of the
 * FakeSocketPeer it shares with the factory. Bytes from the test go into _incoming until the
 * client reads them, while the client's bytes wait in _unflushed until a flush moves them to
 * _received. Whichever side finishes first calls end(), after which the peer's actions throw.
 */
#include "support/fake_socket.h"

#include "runtime/loop.h"
#include "runtime/net/socket_notification.h"

#include <algorithm>
#include <stdexcept>

namespace rt::testing {
// The client's end: a socket whose peer is a FakeSocketPeer.
class FakeTcpSocket final : public TcpSocket {
public:
    FakeTcpSocket(std::shared_ptr<FakeSocketPeer> peer, ConnectOutcome outcome, int refusal)
        : _peer(std::move(peer)), _outcome(outcome), _refusal(refusal) {}

    // The factory still holds the peer, so its received bytes and flags can be examined after
    // this.
    ~FakeTcpSocket() override {
        closeSilently();
        _peer->_socketAlive = false;
    }

    void setListener(Listener listener) override { _peer->_listener = std::move(listener); }

    void connect(const std::string& host, int port) override {
        if (_peer->_connectRequested) throw std::logic_error("FakeTcpSocket: a socket connects once");
        _peer->_connectRequested = true;
        _peer->_host = host;
        _peer->_port = port;
        // Without a current loop the connect stays pending whatever the outcome, and the test has
        // to settle it.
        if (_outcome == ConnectOutcome::Pending || !Loop::hasCurrent()) return;
        std::weak_ptr<FakeSocketPeer> weakPeer = _peer;
        // The task holds the peer weakly and copies the outcome, because the socket may be
        // destroyed before the loop runs it.
        Loop::current().defer([weakPeer, outcome = _outcome, refusal = _refusal] {
            auto peer = weakPeer.lock();
            // A socket closed in the meantime is skipped quietly; acceptConnect() and
            // refuseConnect() would throw on it.
            if (!peer || !peer->_socketAlive || peer->_ended) return;
            if (outcome == ConnectOutcome::Accept) {
                peer->acceptConnect();
            } else {
                peer->refuseConnect(refusal);
            }
        });
    }

    void close() override { closeSilently(); }
    bool connected() const override { return _peer->_connected; }

    std::size_t bytesAvailable() const override { return _peer->_incoming.size() - _peer->_incomingOffset; }

    std::size_t read(std::uint8_t* out, std::size_t count) override {
        const std::size_t n = std::min(count, bytesAvailable());
        auto begin = _peer->_incoming.begin() + static_cast<std::ptrdiff_t>(_peer->_incomingOffset);
        std::copy_n(begin, n, out);
        _peer->_incomingOffset += n;
        // Read bytes stay in the buffer until the last one is taken. With 10 bytes, a read of 4
        // moves the offset to 4 and leaves 6 available; reading those 6 empties the buffer and
        // resets the offset.
        if (_peer->_incomingOffset == _peer->_incoming.size()) {
            _peer->_incoming.clear();
            _peer->_incomingOffset = 0;
        }
        return n;
    }

    void write(const std::uint8_t* data, std::size_t count) override {
        // Bytes written before the connect is accepted or after the end are dropped.
        if (!_peer->_connected) return;
        _peer->_unflushed.insert(_peer->_unflushed.end(), data, data + count);
    }

    void flush() override {
        auto& peer = *_peer;
        peer._received.insert(peer._received.end(), peer._unflushed.begin(), peer._unflushed.end());
        peer._unflushed.clear();
    }

private:
    void closeSilently() {
        auto& peer = *_peer;
        // When the peer ended the connection first, nothing more happens and closedByClient()
        // stays false.
        if (peer._ended) return;
        // Written bytes still reach the peer, as on a real socket.
        flush();
        peer._closedByClient = true;
        peer.end();
    }

    std::shared_ptr<FakeSocketPeer> _peer;
    ConnectOutcome _outcome;
    int _refusal;
};

void FakeSocketPeer::requireLiveSocket(const char* action) const {
    if (!_socketAlive || _ended) throw std::logic_error(std::string("FakeSocketPeer: ") + action + " on an ended socket");
}

// Leaves _incoming alone, so the client can still read bytes that arrived before the end. Clearing
// the listener means that no later notification reaches the client.
void FakeSocketPeer::end() {
    _ended = true;
    _connected = false;
    _listener = {};
}

void FakeSocketPeer::acceptConnect() {
    requireLiveSocket("accept");
    if (!_connectRequested || _connected) throw std::logic_error("FakeSocketPeer: no connect to accept");
    // Set before the notification, so that the client can already write from inside its connected
    // callback.
    _connected = true;
    notifySocketListener(_listener.connected);
}

void FakeSocketPeer::refuseConnect(int error) {
    requireLiveSocket("refuse");
    if (!_connectRequested || _connected) throw std::logic_error("FakeSocketPeer: no connect to refuse");
    fail(error);
}

void FakeSocketPeer::send(const Bytes& bytes) {
    requireLiveSocket("send");
    if (!_connected) throw std::logic_error("FakeSocketPeer: send before the connect");
    _incoming.insert(_incoming.end(), bytes.begin(), bytes.end());
    notifySocketListener(_listener.data);
}

void FakeSocketPeer::sendInPieces(const Bytes& bytes, std::size_t pieceSize) {
    if (pieceSize == 0) throw std::invalid_argument("FakeSocketPeer: pieces need a size");
    // The client may close its socket while handling a piece; the loop then stops, since another
    // send() would throw. Ten bytes in pieces of 4 arrive as 4, 4 and 2.
    for (std::size_t at = 0; at < bytes.size() && !_ended; at += pieceSize) {
        const std::size_t end = std::min(bytes.size(), at + pieceSize);
        send(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(end)));
    }
}

void FakeSocketPeer::close() {
    requireLiveSocket("close");
    // Copied first because end() clears the listener. The client is told last, and so already sees
    // the socket as not connected.
    auto listener = _listener.closed;
    end();
    notifySocketListener(listener);
}

void FakeSocketPeer::fail(int error) {
    requireLiveSocket("fail");
    auto listener = _listener.failed;
    end();
    notifySocketListener(listener, error);
}

// Remembers the factory in use, if there was one, for the destructor to put back. Nested factories
// must therefore be destroyed in reverse order.
FakeSocketFactory::FakeSocketFactory() : _previous(hasCurrent() ? &current() : nullptr) { setCurrent(this); }

FakeSocketFactory::~FakeSocketFactory() { setCurrent(_previous); }

std::unique_ptr<TcpSocket> FakeSocketFactory::createTcpSocket() {
    auto peer = std::make_shared<FakeSocketPeer>();
    _peers.push_back(peer);
    // The socket copies the outcome here, so a later setConnectOutcome() does not change a socket
    // already made, even one that has yet to connect.
    return std::make_unique<FakeTcpSocket>(peer, _outcome, _refusal);
}

void FakeSocketFactory::setConnectOutcome(ConnectOutcome outcome, int error) {
    _outcome = outcome;
    _refusal = error;
}

// An index out of range throws std::out_of_range.
FakeSocketPeer& FakeSocketFactory::peer(std::size_t index) { return *_peers.at(index); }

FakeSocketPeer& FakeSocketFactory::lastPeer() {
    if (_peers.empty()) throw std::logic_error("FakeSocketFactory: no socket made yet");
    return *_peers.back();
}

}  // namespace rt::testing
