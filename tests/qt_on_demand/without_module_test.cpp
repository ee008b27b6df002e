// Without the module the program goes on: its sockets fail their connects and
// its fetches fail, each on a later turn as the real ones would.

#include "runtime/net/socket_error.h"
#include "runtime/qt/on_demand/on_demand_socket_factory.h"
#include "runtime/qt/on_demand/on_demand_url_fetcher.h"
#include "support/process_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace rt::qt {
namespace {

int servicesAsked = 0;

const OnDemandServices* noModule() {
    ++servicesAsked;
    return nullptr;
}

class WithoutModuleTest : public hovrel::testing::ProcessTest {
protected:
    WithoutModuleTest() { servicesAsked = 0; }

    std::unique_ptr<TcpSocket> failingSocket() {
        std::unique_ptr<TcpSocket> socket = sockets.createTcpSocket();
        socket->setListener({.failed = [this](int error) { failures.push_back(error); }});
        return socket;
    }

    OnDemandSocketFactory sockets{TcpSocket::CONNECT_TIMEOUT_MS, noModule};
    std::vector<int> failures;
};

TEST_F(WithoutModuleTest, ASocketFailsItsConnectOnTheNextTurn) {
    auto socket = failingSocket();
    socket->connect("127.0.0.1", 9000);
    EXPECT_TRUE(failures.empty());
    loop().runPending();
    EXPECT_EQ(failures, std::vector<int>{SOCKET_ERROR_OTHER});
    EXPECT_FALSE(socket->connected());
    EXPECT_EQ(socket->bytesAvailable(), 0u);
}

TEST_F(WithoutModuleTest, OnlyTheLatestConnectOfALiveSocketFails) {
    const struct {
        const char* name;
        std::function<void(std::unique_ptr<TcpSocket>&)> after;
        std::size_t failures;
    } cases[] = {
        {"closed", [](auto& socket) { socket->close(); }, 0},
        {"destroyed", [](auto& socket) { socket.reset(); }, 0},
        {"connected again", [](auto& socket) { socket->connect("127.0.0.1", 9001); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        failures.clear();
        auto socket = failingSocket();
        socket->connect("127.0.0.1", 9000);
        c.after(socket);
        loop().runPending();
        EXPECT_EQ(failures.size(), c.failures);
    }
}

TEST_F(WithoutModuleTest, AFetchFailsOnTheNextTurnUnlessDroppedAndTheModuleIsSoughtOnce) {
    OnDemandUrlFetcher fetcher(UrlFetcher::MAX_BYTES, noModule);
    std::vector<FetchResult> results;
    auto kept = fetcher.fetch("http://127.0.0.1:9/kept", [&](FetchResult result) { results.push_back(result); });
    auto dropped = fetcher.fetch("http://127.0.0.1:9/dropped", [&](FetchResult result) { results.push_back(result); });
    EXPECT_TRUE(results.empty());
    dropped.reset();
    loop().runPending();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_FALSE(results[0].ok());
    EXPECT_EQ(results[0].error->kind, FetchErrorKind::Network);
    EXPECT_NE(results[0].error->message.find("/kept"), std::string::npos);
    EXPECT_EQ(servicesAsked, 1);
}

}  // namespace
}  // namespace rt::qt
