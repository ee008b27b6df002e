/*
 * Runs QtTcpSocket over loopback against a QTcpServer and checks what it reports, in which order
 * and when. The fixture's callbacks write connects, closes and failures as strings into one list
 * and gather incoming bytes in another, so a test can compare the whole history and not just the
 * last event. Nothing is reported until the event loop runs: a test starts an action, polls with
 * runUntil for its result, and often calls runPending afterwards so that a surplus notification
 * would show up in the list. Timeouts need a peer that never answers, which a listener with a full
 * accept queue provides.
 */
#include "end_to_end_test.h"
#include "runtime/net/socket_error.h"
#include "runtime/qt/network/qt_tcp_socket.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace hovrel {
namespace {

using rt::Bytes;

// A Qt socket whose notifications are written down in order.
class QtTcpSocketTest : public testing::EndToEndTest {
protected:
    // Data is not written into events, because TCP may deliver one write in several pieces and the
    // number of data notifications is not fixed. Only the bytes, appended in order of arrival, can
    // be compared.
    QtTcpSocketTest() {
        socket->setListener({
            .connected = [this] { events.push_back("connected"); },
            .data =
                [this] {
                    const Bytes bytes = socket->readBytes(socket->bytesAvailable());
                    received.insert(received.end(), bytes.begin(), bytes.end());
                },
            .closed = [this] { events.push_back("closed"); },
            .failed = [this](int error) { events.push_back("failed:" + std::to_string(error)); },
        });
    }

    // A server on a free loopback port; gives the accepted peer once the
    // socket has connected to it.
    QTcpSocket* connectToListener() {
        EXPECT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
        socket->connect("127.0.0.1", listener.serverPort());
        // Waits for both ends: the client can be connected before the server has its pending
        // connection, and nextPendingConnection would then give null.
        EXPECT_TRUE(runUntil([&] { return socket->connected() && listener.hasPendingConnections(); }));
        // The peer belongs to the listener, as Qt makes it a child of the server, so no test
        // deletes it.
        return listener.nextPendingConnection();
    }

    // Held through the interface and replaceable: tests reset it or put in a socket with another
    // time limit, which then needs its own listener.
    std::unique_ptr<rt::TcpSocket> socket = std::make_unique<rt::qt::QtTcpSocket>();
    QTcpServer listener;
    std::vector<std::string> events;
    Bytes received;
};

TEST_F(QtTcpSocketTest, CarriesBytesBothWaysAndReportsThePeersClose) {
    QTcpSocket* peer = connectToListener();
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"connected"});

    const Bytes hello = rt::bytesOf("hello server");
    socket->writeBytes(hello);
    socket->flush();
    // The 12 bytes may arrive in pieces, so the peer reads only when all of them are there.
    ASSERT_TRUE(runUntil([&] { return peer->bytesAvailable() >= static_cast<qint64>(hello.size()); }));
    EXPECT_EQ(peer->readAll().toStdString(), "hello server");

    peer->write("answer");
    peer->flush();
    ASSERT_TRUE(runUntil([&] { return received.size() >= 6; }));
    EXPECT_EQ(rt::textOf(received), "answer");

    peer->close();
    ASSERT_TRUE(runUntil([&] { return events.size() >= 2; }));
    EXPECT_FALSE(socket->connected());
    // Gives a second "closed" or a late "failed" the chance to appear before the list is compared.
    runPending();
    EXPECT_EQ(events, (std::vector<std::string>{"connected", "closed"}));
}

TEST_F(QtTcpSocketTest, EveryConnectionSendsWithoutDelay) {
    // The cast is valid because the fixture creates a QtTcpSocket and this test does not replace
    // it.
    auto& qtSocket = static_cast<rt::qt::QtTcpSocket&>(*socket);
    EXPECT_FALSE(qtSocket.lowDelay());
    ASSERT_NE(connectToListener(), nullptr);
    EXPECT_TRUE(qtSocket.lowDelay());
    // A new connect makes a new system socket, which gets the option too.
    socket->connect("127.0.0.1", listener.serverPort());
    EXPECT_FALSE(qtSocket.lowDelay());
    ASSERT_TRUE(runUntil([&] { return socket->connected(); }));
    EXPECT_TRUE(qtSocket.lowDelay());
}

TEST_F(QtTcpSocketTest, ResolvesHostNamesAsynchronously) {
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
    socket->connect("localhost", listener.serverPort());
    EXPECT_TRUE(events.empty());  // nothing happens inside connect
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"connected"});
}

TEST_F(QtTcpSocketTest, AClosedPortIsRefusedAndABadAddressFailsLater) {
    // Listening and closing again yields a port number on which nobody listens any more, so the
    // connect is refused.
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
    const quint16 port = listener.serverPort();
    listener.close();
    socket->connect("127.0.0.1", port);
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"failed:" + std::to_string(rt::SOCKET_ERROR_CONNECTION_REFUSED)});

    events.clear();
    auto other = std::make_unique<rt::qt::QtTcpSocket>();
    other->setListener({.failed = [this](int error) { events.push_back("failed:" + std::to_string(error)); }});
    // Port 0 cannot be connected to. The list must still be empty right after the call, since even
    // this failure is reported from the event loop and not from inside connect.
    other->connect("127.0.0.1", 0);
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"failed:" + std::to_string(rt::SOCKET_ERROR_INVALID_ADDRESS)});
}

TEST_F(QtTcpSocketTest, ClosingFromThisSideReportsNothingAndStillDeliversWhatWasWritten) {
    QTcpSocket* peer = connectToListener();
    ASSERT_NE(peer, nullptr);
    socket->writeBytes(rt::bytesOf("last words"));
    socket->close();
    EXPECT_FALSE(socket->connected());
    QByteArray got;
    ASSERT_TRUE(runUntil([&] {
        got += peer->readAll();
        return peer->state() == QAbstractSocket::UnconnectedState;
    }));
    // The condition above reads first and looks at the state second, so bytes that came in
    // together with the close may still be waiting.
    got += peer->readAll();
    EXPECT_EQ(got.toStdString(), "last words");
    EXPECT_EQ(events, std::vector<std::string>{"connected"});

    socket.reset();  // destroying a closed socket reports nothing either
    runPending();
    EXPECT_EQ(events, std::vector<std::string>{"connected"});
}

// A loopback listener whose accept queue is full, so that a further connect
// gets no answer.
class SilentListener {
public:
    // Binding to port 0 lets the system choose, and getsockname then writes the chosen port into
    // the address that the fillers connect to. On Linux a backlog of 0 still admits one waiting
    // connection, so several fillers are used to take up the queue, and none is ever accepted.
    SilentListener() {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(_fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(_fd, 0) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            ADD_FAILURE() << "cannot listen on loopback";
        }
        port = ntohs(address.sin_port);
        for (int i = 0; i < 3; ++i) {
            // Non-blocking, because a connect to a full queue would otherwise hold up this
            // constructor. The results are ignored: a filler may stay half connected.
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
            _fillers.push_back(filler);
        }
    }
    // The fillers stay open until here, since they are what keeps the queue full.
    ~SilentListener() {
        for (int filler : _fillers) ::close(filler);
        ::close(_fd);
    }

    int port = 0;

private:
    int _fd = -1;
    std::vector<int> _fillers;
};

TEST_F(QtTcpSocketTest, AConnectThatTakesTooLongFailsAsTimedOut) {
    SilentListener silent;
    runPending();
    // The limit of 300 is far below the 5000 the test waits, so the failure has to come from the
    // socket's own timeout.
    socket = std::make_unique<rt::qt::QtTcpSocket>(300);
    socket->setListener({.failed = [this](int error) { events.push_back("failed:" + std::to_string(error)); }});
    socket->connect("127.0.0.1", silent.port);
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }, 5000));
    EXPECT_EQ(events, std::vector<std::string>{"failed:" + std::to_string(rt::SOCKET_ERROR_TIMED_OUT)});
}

TEST_F(QtTcpSocketTest, AListenerMayDestroyTheSocketInsideANotification) {
    QTcpSocket* peer = connectToListener();
    ASSERT_NE(peer, nullptr);
    // Replaces the fixture's listener after the connect, so "connected" is still in the list. The
    // event is recorded before the reset, because destroying the socket may destroy this running
    // lambda and its captured this.
    socket->setListener({.data = [this] {
        events.push_back("data");
        socket.reset();
    }});
    peer->write("x");
    peer->flush();
    ASSERT_TRUE(runUntil([&] { return socket == nullptr; }));
    runPending();
    EXPECT_EQ(events, (std::vector<std::string>{"connected", "data"}));
}

}  // namespace
}  // namespace hovrel
