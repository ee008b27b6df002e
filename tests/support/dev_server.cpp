#include "support/dev_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#ifndef HOVREL_DEVSERVER
#error "HOVREL_DEVSERVER must name devserver/devserver.py"
#endif

namespace hovrel::testing {
namespace {

constexpr int kStartTimeoutMs = 20000;
constexpr int kStopTimeoutMs = 5000;
const std::string kReadyLine = "devserver listening on ";
const std::string kControlLine = "devserver control on ";

int portOf(const std::string& address) { return std::stoi(address.substr(address.rfind(':') + 1)); }

// Starts `argv` with its standard output on a new pipe; gives the process id
// and the pipe's read end. The child gets SIGTERM when its parent dies.
std::pair<pid_t, int> spawn(std::vector<std::string> args) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(126);
        dup2(pipeEnds[1], STDOUT_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    return {pid, pipeEnds[0]};
}

// Reads lines from `fd` until one starts with the ready line; gives the rest of
// it, or throws when the output ends or stays silent for the start time-out.
// The rest of a control line met on the way goes to `controlAddress`.
std::string awaitReadyLine(int fd, std::string& controlAddress) {
    std::string buffer;
    for (;;) {
        for (auto newline = buffer.find('\n'); newline != std::string::npos; newline = buffer.find('\n')) {
            const std::string line = buffer.substr(0, newline);
            buffer.erase(0, newline + 1);
            if (line.rfind(kControlLine, 0) == 0) controlAddress = line.substr(kControlLine.size());
            if (line.rfind(kReadyLine, 0) == 0) return line.substr(kReadyLine.size());
        }
        pollfd entry{fd, POLLIN, 0};
        const int ready = poll(&entry, 1, kStartTimeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) throw std::runtime_error("devserver: did not start in time");
        char chunk[256];
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw std::runtime_error("devserver: exited before listening (see its log above)");
        buffer.append(chunk, static_cast<std::size_t>(got));
    }
}

// Waits up to `timeoutMs` for the child to end; true when it was reaped.
bool reap(pid_t pid, int timeoutMs) {
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0) {
        pollfd entry{pidfd, POLLIN, 0};
        poll(&entry, 1, timeoutMs);
        close(pidfd);
    }
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

}  // namespace

DevServer::DevServer(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"python3", "-B", HOVREL_DEVSERVER, "--host", _host, "--port", "0",
                                     "--control-port", "0"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    auto [pid, output] = spawn(command);
    _pid = pid;
    _output = output;
    try {
        std::string controlAddress;
        const std::string address = awaitReadyLine(_output, controlAddress);
        _port = portOf(address);
        if (!controlAddress.empty()) _controlPort = portOf(controlAddress);
    } catch (...) {
        stop();
        throw;
    }
}

DevServer::~DevServer() { stop(); }

bool DevServer::running() {
    if (_pid < 0) return false;
    int status = 0;
    if (waitpid(_pid, &status, WNOHANG) == _pid) {
        _pid = -1;
        return false;
    }
    return true;
}

void DevServer::stop() {
    if (_pid >= 0) {
        kill(_pid, SIGTERM);
        if (!reap(_pid, kStopTimeoutMs)) {
            kill(_pid, SIGKILL);
            int status = 0;
            waitpid(_pid, &status, 0);
        }
        _pid = -1;
    }
    if (_output >= 0) {
        close(_output);
        _output = -1;
    }
}

}  // namespace hovrel::testing
