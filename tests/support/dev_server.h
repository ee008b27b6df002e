#pragma once

#include <string>
#include <vector>

namespace hovrel::testing {

// Runs the development server (devserver/devserver.py) on a free loopback port
// for the lifetime of the object. The constructor returns once the server
// listens and throws std::runtime_error when it does not come up; the
// destructor stops it and waits for it, and a server whose test process dies
// is stopped by the system, so nothing is left running.
class DevServer {
public:
    // `arguments` are added to the server's command line (such as
    // {"--installation", path}).
    explicit DevServer(const std::vector<std::string>& arguments = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    const std::string& host() const { return _host; }
    int port() const { return _port; }
    // The port of the server's test control channel (see DevServerControl).
    int controlPort() const { return _controlPort; }
    bool running();
    // Stops the server and waits for it; nothing when it has stopped already.
    void stop();

private:
    std::string _host = "127.0.0.1";
    int _port = 0;
    int _controlPort = 0;
    int _pid = -1;
    int _output = -1;
};

}  // namespace hovrel::testing
