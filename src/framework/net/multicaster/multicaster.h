#pragma once

#include "runtime/net/bytes.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hovrel {

class Connection;
class Packet;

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
    // refused with an error line and neither sent nor queued.
    void unicast(const std::string& member, const rt::Bytes& data);
    void multicast(const std::vector<std::string>& members, const rt::Bytes& data);
    void broadcast(const rt::Bytes& data);

    bool connected() const;

private:
    void sendOrQueue(std::unique_ptr<Packet> packet);
    void onConnect();

    std::unique_ptr<Connection> _conn;
    std::string _server;
    int _port = 0;
    std::unique_ptr<Packet> _registerPacket;
    std::deque<std::unique_ptr<Packet>> _packets;
};

}  // namespace hovrel
