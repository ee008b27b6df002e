#pragma once

#include "runtime/net/bytes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace rt {
class TcpSocket;
}

namespace hovrel {

class Packet;

// One TCP connection that carries relay frames: it writes each packet as one
// frame and reads the incoming byte stream back into frame payloads, however
// the bytes are split across notifications.
//
// Every handler may be empty. A handler may close, reconnect or destroy the
// connection; reading then stops at once.
//
// One turn of the loop hands on at most MAX_FRAMES_PER_TURN frames; the rest
// is read on the following turns, so that a burst of frames never holds the
// loop.
class Connection {
public:
    using RecvHandler = std::function<void(rt::Bytes payload)>;
    using ConnectHandler = std::function<void()>;
    using ErrorHandler = std::function<void(int error)>;
    using CloseHandler = std::function<void()>;

    // Incoming frames longer than this are not buffered: their payload is
    // skipped as it arrives.
    static constexpr std::uint32_t MAX_FRAME_LENGTH = 16 * 1024 * 1024;
    static constexpr std::size_t MAX_FRAMES_PER_TURN = 64;

    Connection(RecvHandler recvHandler, ConnectHandler connectHandler, ErrorHandler errorHandler,
               CloseHandler closeHandler);
    // Closes the socket without a notification.
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens a new socket to host:port; a socket still open or connecting is
    // dropped without a notification.
    void connect(const std::string& host, int port);
    bool isConnected() const { return _connected; }
    // When connected: closes the socket, reporting nothing.
    void close();
    // When connected: writes one frame around the packet and flushes. A packet
    // too long for a frame is refused with an error line.
    void send(Packet& packet);

    const std::string& host() const { return _host; }
    int port() const { return _port; }

private:
    // States of the frame reader.
    enum Status : int {
        STATUS_SEEK_MARKER = 0,
        STATUS_LENGTH = 1,
        STATUS_CHECKSUM = 2,
        STATUS_PAYLOAD = 3,
        // Dropping the payload of a frame above MAX_FRAME_LENGTH.
        STATUS_SKIP_PAYLOAD = 4,
    };

    void onConnect();
    void onClose();
    void onError(int error);
    void onData();
    // Reads frames until the bytes run out or a turn's batch is handed on;
    // then the rest waits for the next turn.
    void readFrames();
    void readOnNextTurn();
    // Advances the reader by one step; false when it must wait for more bytes.
    bool readStep(rt::TcpSocket& socket);
    void deliver(rt::Bytes payload);
    void dropSocket();

    std::string _host;
    int _port = 0;
    int _status = STATUS_SEEK_MARKER;
    std::uint32_t _packetLength = 0;
    std::uint64_t _skipRemaining = 0;
    bool _connected = false;
    // Frames handed on in this turn's reading.
    std::size_t _framesThisTurn = 0;
    // A reading is deferred to the next turn; new bytes wait for it.
    bool _readingDeferred = false;
    RecvHandler _recvHandler;
    ConnectHandler _connectHandler;
    ErrorHandler _errorHandler;
    CloseHandler _closeHandler;
    std::shared_ptr<rt::TcpSocket> _socket;
    // Changes whenever the socket is closed or replaced, so that a reader
    // running under the old one stops.
    std::uint64_t _generation = 0;
    // Expires with the connection, so that a notification on the stack can
    // tell that its connection is gone.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace hovrel
