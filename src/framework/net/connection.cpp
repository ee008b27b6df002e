/*
 * Moves packets out and payloads in over one socket at a time. connect() puts guarded listeners on
 * a new socket; incoming bytes then drive a state machine that advances one step per call and
 * hands complete payloads to the receive handler. Two marks protect this path: _alive expires with
 * the object and _generation changes with the socket, so code that resumes after a handler or on a
 * later turn can tell whether it may still touch members. Nothing is queued for sending here:
 * without a connection the packet is dropped.
 */
#include "framework/net/connection.h"

#include "framework/log/log.h"
#include "framework/net/packet.h"
#include "framework/net/relay_frame.h"
#include "runtime/loop.h"
#include "runtime/net/socket_factory.h"

#include <algorithm>

namespace hovrel {

Connection::Connection(RecvHandler recvHandler, ConnectHandler connectHandler, ErrorHandler errorHandler,
                       CloseHandler closeHandler)
    : _recvHandler(std::move(recvHandler)),
      _connectHandler(std::move(connectHandler)),
      _errorHandler(std::move(errorHandler)),
      _closeHandler(std::move(closeHandler)) {}

Connection::~Connection() { dropSocket(); }

void Connection::dropSocket() {
    // Raising the generation turns late notifications and deferred readings of the old socket into
    // no-ops.
    ++_generation;
    _connected = false;
    _readingDeferred = false;
    if (!_socket) return;
    // The listener goes before close(), so that closing cannot notify this connection.
    _socket->setListener({});
    _socket->close();
    _socket.reset();
}

void Connection::connect(const std::string& host, int port) {
    _host = host;
    _port = port;
    dropSocket();
    _socket = rt::SocketFactory::current().createTcpSocket();
    const std::weak_ptr<char> alive = _alive;
    // Taken after dropSocket() has raised it; the earlier value would make the new socket's
    // notifications look stale.
    const std::uint64_t generation = _generation;
    // Each notification first checks that it still concerns this connection's
    // current socket.
    auto guarded = [this, alive, generation](auto action) {
        return [this, alive, generation, action](auto... args) {
            // The order matters: once the connection is destroyed, _generation may no longer be
            // read.
            if (alive.expired() || generation != _generation) return;
            (this->*action)(args...);
        };
    };
    _socket->setListener({
        .connected = guarded(&Connection::onConnect),
        .data = guarded(&Connection::onData),
        .closed = guarded(&Connection::onClose),
        .failed = guarded(&Connection::onError),
    });
    _socket->connect(host, port);
}

void Connection::close() {
    if (!_connected) return;
    dropSocket();
}

void Connection::send(Packet& packet) {
    if (!_connected) return;
    if (!relay_frame::fitsInFrame(packet.length())) {
        Log::error("Connection: a packet of", packet.length(), "bytes does not fit in a frame; not sent");
        return;
    }
    packet.onSend();
    const auto header = relay_frame::header(packet.length());
    _socket->write(header.data(), header.size());
    _socket->writeBytes(packet.bytes());
    _socket->flush();
}

void Connection::onConnect() {
    _connected = true;
    // A new stream starts at a frame boundary, so a frame left half read on the previous socket
    // must not carry over.
    _status = STATUS_SEEK_MARKER;
    // The copy keeps the callable alive if the handler destroys this connection and the member
    // with it.
    auto handler = _connectHandler;
    if (handler) handler();
}

void Connection::onClose() {
    _connected = false;
    auto handler = _closeHandler;
    if (handler) handler();
}

void Connection::onError(int error) {
    _connected = false;
    auto handler = _errorHandler;
    if (handler) handler(error);
}

void Connection::onData() {
    if (!_readingDeferred) readFrames();
}

void Connection::readFrames() {
    // Keeps the socket alive while it is being read, even if a handler drops it.
    const std::shared_ptr<rt::TcpSocket> socket = _socket;
    const std::weak_ptr<char> alive = _alive;
    const std::uint64_t generation = _generation;
    _framesThisTurn = 0;
    while (readStep(*socket)) {
        if (alive.expired() || generation != _generation) return;
        // With 150 complete frames waiting, three turns deliver 64, 64 and 22.
        if (_framesThisTurn == MAX_FRAMES_PER_TURN) {
            readOnNextTurn();
            return;
        }
    }
}

void Connection::readOnNextTurn() {
    _readingDeferred = true;
    const std::weak_ptr<char> alive = _alive;
    const std::uint64_t generation = _generation;
    rt::Loop::current().defer([this, alive, generation] {
        if (alive.expired() || generation != _generation) return;
        // Cleared before reading, since readFrames() may defer again and set it anew.
        _readingDeferred = false;
        readFrames();
    });
}

// Takes one field per call and consumes nothing until that field is complete, except for a payload
// being skipped, which goes piece by piece.
bool Connection::readStep(rt::TcpSocket& socket) {
    const std::size_t available = socket.bytesAvailable();
    switch (_status) {
        case STATUS_SEEK_MARKER:
            if (available < 1) return false;
            if (socket.readUnsignedByte() == relay_frame::MARKER) _status = STATUS_LENGTH;
            return true;
        case STATUS_LENGTH:
            if (available < 4) return false;
            _packetLength = socket.readUnsignedInt();
            _status = STATUS_CHECKSUM;
            return true;
        case STATUS_CHECKSUM: {
            if (available < 1) return false;
            const std::uint8_t checksum = socket.readUnsignedByte();
            // On a mismatch the length is not used: the search for a marker resumes with the byte
            // after the checksum.
            if (checksum != relay_frame::checksum(_packetLength)) {
                _status = STATUS_SEEK_MARKER;
            } else if (_packetLength > MAX_FRAME_LENGTH) {
                Log::error("Connection: skipping an incoming frame of", _packetLength, "bytes, above the limit of",
                           MAX_FRAME_LENGTH);
                // The announced length includes the header, whose bytes have already been read.
                _skipRemaining = _packetLength - relay_frame::HEADER_LENGTH;
                _status = STATUS_SKIP_PAYLOAD;
            } else {
                _status = STATUS_PAYLOAD;
            }
            return true;
        }
        case STATUS_PAYLOAD: {
            // An announced length at or below the header length gives an empty payload instead of
            // wrapping the unsigned subtraction.
            const std::size_t payloadLength =
                _packetLength > relay_frame::HEADER_LENGTH ? _packetLength - relay_frame::HEADER_LENGTH : 0;
            if (available < payloadLength) return false;
            // Set before delivery, because the handler may destroy this object; nothing after
            // deliver() touches a member.
            _status = STATUS_SEEK_MARKER;
            deliver(socket.readBytes(payloadLength));
            return true;
        }
        case STATUS_SKIP_PAYLOAD:
            if (available < 1) return false;
            // Discards what has arrived, possibly over many notifications; min() keeps the skip
            // from eating into the next frame.
            _skipRemaining -= socket.skip(static_cast<std::size_t>(std::min<std::uint64_t>(_skipRemaining, available)));
            if (_skipRemaining == 0) _status = STATUS_SEEK_MARKER;
            return true;
        default:
            _status = STATUS_SEEK_MARKER;
            return true;
    }
}

void Connection::deliver(rt::Bytes payload) {
    // Counted before the handler runs, as the object may be gone afterwards.
    ++_framesThisTurn;
    auto handler = _recvHandler;
    if (handler) handler(std::move(payload));
}

}  // namespace hovrel
