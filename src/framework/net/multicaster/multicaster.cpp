/*
 * Keeps messages flowing across reconnects. setup() must come first, as it makes the connection
 * and the register packet; start() then opens the socket. The send methods share one path that
 * either writes at once or queues with a timestamp, and the connect handler later works through
 * that queue. Socket events are republished on the bus, so receivers need no access to the
 * connection.
 */
#include "framework/net/multicaster/multicaster.h"

#include "framework/log/log.h"
#include "framework/net/connection.h"
#include "framework/net/multicaster/multicaster_broadcast_packet.h"
#include "framework/net/multicaster/multicaster_multicast_packet.h"
#include "framework/net/multicaster/multicaster_register_packet.h"
#include "framework/subscribe/publisher.h"
#include "runtime/loop.h"

namespace hovrel {
namespace {
// Builds a packet, or writes an error line and gives nothing when the data
// does not fit it.
template <class PacketType, class... Args>
std::unique_ptr<Packet> buildPacket(const char* what, const Args&... args) {
    // Only a size error is turned into null; other exceptions pass on to the caller.
    try {
        return std::make_unique<PacketType>(args...);
    } catch (const PacketSizeError& e) {
        Log::error("Multicaster:", what, "refused:", e.what());
        return nullptr;
    }
}
}  // namespace

// Defined here, where Connection and Packet are complete types, as the unique_ptr members need for
// their deletion.
Multicaster::Multicaster() = default;

Multicaster::~Multicaster() = default;

void Multicaster::setup(const std::string& server, int port, const std::string& registerId) {
    _server = server;
    _port = port;
    // Replacing the connection closes the old one without a message; it
    // reports nothing afterwards.
    _conn = std::make_unique<Connection>(
        [](rt::Bytes payload) { Publisher::publish(GameMessage(EVENT_TYPE_DATA, std::move(payload))); },
        [this] { onConnect(); },
        [](int error) { Publisher::publish(GameMessage(EVENT_TYPE_ERROR, error)); },
        [] { Publisher::publish(GameMessage(EVENT_TYPE_CLOSE)); });
    // Kept and sent again on each connect; null when the id was refused, and onConnect() then
    // skips it.
    _registerPacket = buildPacket<MulticasterRegisterPacket>("register id", registerId);
}

void Multicaster::start() {
    if (!_conn) return;
    _conn->close();
    _conn->connect(_server, _port);
}

void Multicaster::stop() {
    if (_conn) _conn->close();
}

void Multicaster::unicast(const std::string& member, const rt::Bytes& data, WaitLimit limit) {
    if (!_conn) return;
    sendOrQueue(buildPacket<MulticasterMulticastPacket>("multicast", std::vector<std::string>{member}, data),
                std::move(limit));
}

void Multicaster::multicast(const std::vector<std::string>& members, const rt::Bytes& data) {
    if (!_conn) return;
    sendOrQueue(buildPacket<MulticasterMulticastPacket>("multicast", members, data));
}

void Multicaster::broadcast(const rt::Bytes& data) {
    if (!_conn) return;
    sendOrQueue(buildPacket<MulticasterBroadcastPacket>("broadcast", data));
}

bool Multicaster::connected() const { return _conn && _conn->isConnected(); }

// Callers have checked that _conn exists. The limit matters only for a queued packet; a direct
// send ignores it.
void Multicaster::sendOrQueue(std::unique_ptr<Packet> packet, WaitLimit limit) {
    if (!packet) return;
    if (_conn->isConnected()) {
        _conn->send(*packet);
    } else {
        _packets.push_back({std::move(packet), rt::Loop::current().nowMs(), std::move(limit)});
    }
}

void Multicaster::onConnect() {
    Connection& conn = *_conn;
    if (_registerPacket) conn.send(*_registerPacket);
    // Oldest first; a packet leaves the queue only once it has been written
    // or has waited too long.
    const std::int64_t now = rt::Loop::current().nowMs();
    while (!_packets.empty() && conn.isConnected()) {
        Queued& front = _packets.front();
        const std::int64_t waited = now - front.queuedAtMs;
        // With a limit of 5000 ms, a packet that waited exactly 5000 is still sent; at 5001 it is
        // dropped and the callback gets 5001.
        if (front.limit.limited() && waited > front.limit.maxWaitMs) {
            // Moved out and popped before the call: the callback may change the queue, and front
            // refers to an element that is gone after the pop.
            auto onExpired = std::move(front.limit.onExpired);
            _packets.pop_front();
            if (onExpired) onExpired(waited);
            // What is left in the queue goes out when the new connection connects.
            if (_conn.get() != &conn) return;  // replaced from the callback
            continue;
        }
        conn.send(*front.packet);
        _packets.pop_front();
    }
    Publisher::publish(GameMessage(EVENT_TYPE_CONNECTED));
}

}  // namespace hovrel
