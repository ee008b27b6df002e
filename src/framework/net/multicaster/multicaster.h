#pragma once

#include "runtime/net/bytes.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hovrel {

class Connection;
class Packet;

// How long a packet made while the link is down may wait for it. One that
// has waited longer when the link comes back is dropped instead of sent, and
// `onExpired` runs with the milliseconds it waited. No limit: it waits for
// ever.
struct LinkWaitLimit {
    std::int64_t maxWaitMs = 0;
    std::function<void(std::int64_t waitedMs)> onExpired;

    bool limited() const { return maxWaitMs > 0; }
};

// The link to the relay server: owns the current connection, registers on
// every connect, queues what is sent while the link is down, and reports on
// the bus.
//
// Bus messages and their contexts:
//   EVENT_TYPE_CONNECTED  no context; after the register packet and the queue went out
//   EVENT_TYPE_DATA       rt::Bytes: the payload of one received frame
//   EVENT_TYPE_ERROR      int: the socket's error number (rt::SOCKET_ERROR_*)
//   EVENT_TYPE_CLOSE      no context; the server closed the connection
class Multicaster {
public:
    using WaitLimit = LinkWaitLimit;

    static constexpr const char* EVENT_TYPE_CONNECTED = "event_type_multicaster_connected";
    static constexpr const char* EVENT_TYPE_DATA = "event_type_multicaster_data";
    static constexpr const char* EVENT_TYPE_ERROR = "event_type_multicaster_error";
    static constexpr const char* EVENT_TYPE_CLOSE = "event_type_multicaster_close";

    Multicaster();
    ~Multicaster();
    Multicaster(const Multicaster&) = delete;
    Multicaster& operator=(const Multicaster&) = delete;

    // Replaces the current connection by a new, unconnected one for this
    // address and register id; a connected one is closed without a message.
    // The queue is kept for the new connection.
    void setup(const std::string& server, int port, const std::string& registerId);
    // Connects the current connection (closing it first when connected).
    void start();
    // Closes the current connection when connected, without a message.
    void stop();

    // Send now when connected, else queue for the next connect. Before the
    // first setup the data is dropped. Data that does not fit its packet is
    // refused with an error line and neither sent nor queued. `limit` bounds
    // how long a queued unicast waits.
    void unicast(const std::string& member, const rt::Bytes& data, WaitLimit limit = {});
    void multicast(const std::vector<std::string>& members, const rt::Bytes& data);
    void broadcast(const rt::Bytes& data);

    bool connected() const;

private:
    struct Queued {
        std::unique_ptr<Packet> packet;
        std::int64_t queuedAtMs = 0;
        WaitLimit limit;
    };

    void sendOrQueue(std::unique_ptr<Packet> packet, WaitLimit limit = {});
    void onConnect();

    std::unique_ptr<Connection> _conn;
    std::string _server;
    int _port = 0;
    std::unique_ptr<Packet> _registerPacket;
    std::deque<Queued> _packets;
};

}  // namespace hovrel
