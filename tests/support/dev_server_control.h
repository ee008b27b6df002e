#pragma once

#include "runtime/json/json.h"

#include <string>

namespace hovrel::testing {

// Talks to the test control channel of a running development server (see
// devserver/hovrel_dev/control_channel.py): one JSON command per line, one
// JSON reply per line, over a blocking loopback connection. Every call
// returns once the server has carried the command out, and throws
// std::runtime_error when the server refuses it or does not answer in time.
class DevServerControl {
public:
    DevServerControl(const std::string& host, int port);
    ~DevServerControl();
    DevServerControl(const DevServerControl&) = delete;
    DevServerControl& operator=(const DevServerControl&) = delete;

    // Sends one command; gives the server's reply.
    rt::Json command(const rt::Json& command);

    // Closes every client connection; gives how many there were.
    int dropConnections();
    // Forgets every login and closes every client connection, as a restart
    // of the server does; gives how many connections there were.
    int restart();
    // Refuses new connections (the listening socket closes), or accepts them
    // again on the same port.
    void refuseConnections(bool refuse);
    // The next login's answer carries no records.
    void answerNextLoginWithoutRecords();
    // The next login is answered with `ret`.
    void refuseNextLogin(int ret);
    // The next request of `opcode` is answered with `ret`.
    void refuseNext(const std::string& opcode, int ret);
    // The next IR learning reports a failure ("successed" -1).
    void failNextLearning();
    // The next answer (to `opcode`, or to any request when empty) leaves
    // `ms` milliseconds late.
    void delayNextAnswer(int ms, const std::string& opcode = "");
    // Sends an event of `type` with `fields` (and records, when given) to every
    // logged-in client; gives how many received it.
    int sendEvent(const std::string& type, const rt::Json& fields, const rt::Json& objects = nullptr);
    // The requests the server received, in order, passwords masked; each with
    // its "module".
    rt::Json requests();

private:
    int _socket = -1;
    std::string _buffer;
};

}  // namespace hovrel::testing
