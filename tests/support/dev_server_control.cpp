/*
 * Sends JSON commands over one blocking TCP connection, a line each, and waits for the matching
 * reply line. The constructor makes the connection and the destructor closes it. The named
 * operations only build a JSON object and hand it to command(), which throws unless the reply says
 * "ok", so they can read their result fields straight from what it returns. Bytes that arrive
 * after a reply's newline stay in _buffer for the next call.
 */
#include "support/dev_server_control.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace hovrel::testing {
namespace {
constexpr int kReplyTimeoutSeconds = 10;

// Reads errno, so it has to be called before anything else that may change it.
std::runtime_error failure(const std::string& what) {
    return std::runtime_error("devserver control: " + what + ": " + std::strerror(errno));
}
}  // namespace

DevServerControl::DevServerControl(const std::string& host, int port) {
    _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_socket < 0) throw failure("socket");
    timeval timeout{kReplyTimeoutSeconds, 0};
    // The limit applies to each receive and send, so a reply arriving in several pieces may take
    // longer in total. On Linux the send time-out also bounds the connect below.
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
        close(_socket);
        throw std::runtime_error("devserver control: not a numeric address: " + host);
    }
    if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The error is built before close(), which may overwrite errno. The socket is closed by
        // hand because the destructor does not run when a constructor throws.
        const auto error = failure("connect");
        close(_socket);
        throw error;
    }
}

DevServerControl::~DevServerControl() {
    if (_socket >= 0) close(_socket);
}

rt::Json DevServerControl::command(const rt::Json& command) {
    const std::string line = command.dump() + "\n";
    for (std::size_t sent = 0; sent < line.size();) {
        // One send may take only part of the line, so the loop goes on from `sent`. MSG_NOSIGNAL
        // makes a closed connection an error return here; otherwise SIGPIPE would end the test
        // process.
        const ssize_t n = send(_socket, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw failure("send");
        sent += static_cast<std::size_t>(n);
    }
    std::size_t newline;
    // A reply may come in several pieces, so reading goes on until the buffer holds a whole line.
    while ((newline = _buffer.find('\n')) == std::string::npos) {
        char chunk[4096];
        const ssize_t n = recv(_socket, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw failure("no reply to " + command.dump());
        _buffer.append(chunk, static_cast<std::size_t>(n));
    }
    auto reply = rt::Json::parse(_buffer.substr(0, newline));
    _buffer.erase(0, newline + 1);
    // A reply without "ok" counts as refused. Its line has already left the buffer, so the next
    // command does not read it again.
    if (!reply.value("ok", false)) throw std::runtime_error("devserver control: refused " + command.dump() + ": " + reply.dump());
    return reply;
}

int DevServerControl::dropConnections() { return command({{"command", "drop"}})["dropped"].get<int>(); }

int DevServerControl::restart() { return command({{"command", "restart"}})["dropped"].get<int>(); }

void DevServerControl::refuseConnections(bool refuse) {
    command({{"command", "refuse_connections"}, {"refuse", refuse}});
}

void DevServerControl::answerNextLoginWithoutRecords() { command({{"command", "login_without_records"}}); }

void DevServerControl::refuseNextLogin(int ret) { command({{"command", "refuse_login"}, {"ret", ret}}); }

void DevServerControl::refuseNext(const std::string& opcode, int ret) {
    command({{"command", "refuse"}, {"opcode", opcode}, {"ret", ret}});
}

void DevServerControl::failNextLearning() { command({{"command", "fail_next_learning"}}); }

void DevServerControl::delayNextAnswer(int ms, const std::string& opcode) {
    rt::Json delay = {{"command", "delay"}, {"ms", ms}};
    // With an empty opcode the key is left out altogether, not sent as an empty string.
    if (!opcode.empty()) delay["opcode"] = opcode;
    command(delay);
}

int DevServerControl::sendEvent(const std::string& type, const rt::Json& fields, const rt::Json& objects) {
    rt::Json event = {{"command", "event"}, {"type", type}, {"fields", fields}};
    if (!objects.is_null()) event["objects"] = objects;
    return command(event)["sent"].get<int>();
}

rt::Json DevServerControl::requests() { return command({{"command", "requests"}})["requests"]; }

}  // namespace hovrel::testing
