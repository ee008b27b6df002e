#include "framework/net/multicaster/multicaster.h"
#include "framework/subscribe/publisher.h"
#include "support/fake_socket.h"
#include "support/process_fixture.h"
#include "support/relay_wire.h"

#include <string>
#include <vector>

namespace hovrel {
namespace {

using rt::Bytes;
using testing::joinBytes;
using testing::readRelayPackets;
using testing::relayFrame;
using testing::RelayPacket;

// What the peer received, one line per packet: "register:<id>",
// "multicast:<members>:<data>" or "broadcast:<data>".
std::vector<std::string> describe(const Bytes& stream) {
    std::vector<std::string> lines;
    for (const RelayPacket& packet : readRelayPackets(stream)) {
        switch (packet.type) {
            case 1: lines.push_back("register:" + packet.registerId); break;
            case 2: {
                std::string members;
                for (const auto& member : packet.members) members += (members.empty() ? "" : ",") + member;
                lines.push_back("multicast:" + members + ":" + rt::textOf(packet.data));
                break;
            }
            default: lines.push_back("broadcast:" + rt::textOf(packet.data)); break;
        }
    }
    return lines;
}

class MulticasterTest : public testing::ProcessTest {
protected:
    MulticasterTest() {
        Publisher::multiInstall({Multicaster::EVENT_TYPE_CONNECTED, Multicaster::EVENT_TYPE_DATA,
                                 Multicaster::EVENT_TYPE_ERROR, Multicaster::EVENT_TYPE_CLOSE},
                                _recorder);
    }

    // Starts the link and lets the connect complete; gives the new socket's peer.
    rt::testing::FakeSocketPeer& startAndAccept() {
        caster.start();
        auto& peer = sockets.lastPeer();
        peer.acceptConnect();
        return peer;
    }

    rt::testing::FakeSocketFactory sockets;
    Multicaster caster;
    std::vector<std::string> messages;
    std::function<void(const GameMessage&)> onMessage;

private:
    MessageCallback _recorder = makeMessageCallback([this](const GameMessage& message) {
        std::string line = message.name();
        if (const auto* payload = message.ctxAs<Bytes>()) line += ":" + rt::textOf(*payload);
        if (const auto* error = message.ctxAs<int>()) line += ":" + std::to_string(*error);
        messages.push_back(line);
        if (onMessage) onMessage(message);
    });
};

TEST_F(MulticasterTest, BeforeTheFirstSetupSendsAreDroppedAndStartDoesNothing) {
    caster.unicast("api", rt::bytesOf("lost"));
    caster.start();
    EXPECT_EQ(sockets.socketCount(), 0u);
    EXPECT_FALSE(caster.connected());

    caster.setup("relay.test", 9000, "ab-c");
    sockets.setConnectOutcome(rt::testing::ConnectOutcome::Accept);
    caster.start();
    EXPECT_FALSE(caster.connected());  // the connect completes on the loop, not inside start
    loop().runPending();
    EXPECT_TRUE(caster.connected());
    EXPECT_EQ(describe(sockets.lastPeer().received()), std::vector<std::string>{"register:ab-c"});
}

TEST_F(MulticasterTest, QueuedPacketsFollowTheRegisterPacketInOrderThenConnectedIsPublished) {
    caster.setup("relay.test", 9000, "ab-c");
    caster.unicast("api", rt::bytesOf("one"));
    caster.multicast({"control", "home_objects"}, rt::bytesOf("two"));
    caster.broadcast(rt::bytesOf("three"));
    caster.start();
    auto& peer = sockets.lastPeer();
    EXPECT_EQ(peer.host(), "relay.test");
    EXPECT_EQ(peer.port(), 9000);
    EXPECT_TRUE(peer.received().empty());

    onMessage = [&](const GameMessage& message) {
        // Everything queued is on the wire before the listeners hear of the connect.
        if (message.name() == Multicaster::EVENT_TYPE_CONNECTED) caster.unicast("api", rt::bytesOf("four"));
    };
    peer.acceptConnect();
    EXPECT_TRUE(caster.connected());
    EXPECT_EQ(describe(peer.received()),
              (std::vector<std::string>{"register:ab-c", "multicast:api:one", "multicast:control,home_objects:two",
                                        "broadcast:three", "multicast:api:four"}));
    EXPECT_EQ(messages, std::vector<std::string>{"event_type_multicaster_connected"});
}

TEST_F(MulticasterTest, TheQueueOutlivesConnectionsUntilTheNextConnect) {
    caster.setup("first.test", 9000, "ab-c");
    caster.start();
    caster.unicast("api", rt::bytesOf("one"));
    sockets.lastPeer().refuseConnect();
    caster.stop();
    caster.unicast("api", rt::bytesOf("two"));
    caster.setup("second.test", 9000, "ab-d");
    auto& peer = startAndAccept();
    EXPECT_EQ(peer.host(), "second.test");
    EXPECT_EQ(describe(peer.received()),
              (std::vector<std::string>{"register:ab-d", "multicast:api:one", "multicast:api:two"}));

    // Connected: written at once, nothing waits.
    peer.clearReceived();
    caster.unicast("control", rt::bytesOf("now"));
    EXPECT_EQ(describe(peer.received()), std::vector<std::string>{"multicast:control:now"});
}

TEST_F(MulticasterTest, AQueuedUnicastThatWaitedPastItsLimitIsDroppedAtTheConnect) {
    std::vector<std::string> expired;
    const auto limit = [&](std::int64_t maxWaitMs, const std::string& name) {
        return Multicaster::WaitLimit{maxWaitMs, [&expired, name](std::int64_t waited) {
                                          expired.push_back(name + ":" + std::to_string(waited));
                                      }};
    };
    caster.setup("relay.test", 9000, "ab-c");
    caster.unicast("control", rt::bytesOf("stale"), limit(1000, "stale"));
    caster.unicast("api", rt::bytesOf("unlimited"));
    advance(500);
    caster.unicast("control", rt::bytesOf("too-late"), limit(500, "too-late"));
    caster.unicast("control", rt::bytesOf("at-the-limit"), limit(501, "at-the-limit"));
    advance(501);
    auto& peer = startAndAccept();
    EXPECT_EQ(describe(peer.received()), (std::vector<std::string>{"register:ab-c", "multicast:api:unlimited",
                                                                   "multicast:control:at-the-limit"}));
    EXPECT_EQ(expired, (std::vector<std::string>{"stale:1001", "too-late:501"}));

    // A limit binds only what waits in the queue.
    peer.clearReceived();
    advance(5000);
    caster.unicast("control", rt::bytesOf("now"), limit(1, "now"));
    EXPECT_EQ(describe(peer.received()), std::vector<std::string>{"multicast:control:now"});
    EXPECT_EQ(expired.size(), 2u);
}

TEST_F(MulticasterTest, PublishesReceivedFramesErrorsAndServerCloses) {
    caster.setup("relay.test", 9000, "ab-c");
    auto& peer = startAndAccept();
    peer.send(relayFrame(rt::bytesOf("answer")));
    peer.close();
    sockets.setConnectOutcome(rt::testing::ConnectOutcome::Refuse, rt::SOCKET_ERROR_TIMED_OUT);
    caster.start();
    loop().runPending();
    EXPECT_EQ(messages, (std::vector<std::string>{"event_type_multicaster_connected", "event_type_multicaster_data:answer",
                                                  "event_type_multicaster_close",
                                                  "event_type_multicaster_error:" +
                                                      std::to_string(rt::SOCKET_ERROR_TIMED_OUT)}));
}

TEST_F(MulticasterTest, StopAndSetupCloseWithoutAMessageAndTheReplacedConnectionIsSilent) {
    caster.setup("relay.test", 9000, "ab-c");
    auto& first = startAndAccept();
    caster.stop();
    EXPECT_TRUE(first.closedByClient());
    EXPECT_FALSE(caster.connected());

    auto& second = startAndAccept();
    caster.start();  // restarting closes the connected socket and connects anew
    EXPECT_TRUE(second.closedByClient());
    auto& pending = sockets.lastPeer();
    caster.setup("other.test", 9000, "ab-c");
    EXPECT_TRUE(pending.closedByClient());
    EXPECT_THROW(pending.acceptConnect(), std::logic_error);
    EXPECT_EQ(messages, (std::vector<std::string>{"event_type_multicaster_connected", "event_type_multicaster_connected"}));
}

TEST_F(MulticasterTest, DataThatDoesNotFitItsPacketIsRefusedNeitherSentNorQueued) {
    caster.setup("relay.test", 9000, "ab-c");
    caster.unicast(std::string(0x10000, 'm'), rt::bytesOf("x"));
    caster.broadcast(Bytes(0x10000, 1));
    EXPECT_EQ(countDebugLines("[error]"), 2u);
    auto& peer = startAndAccept();
    EXPECT_EQ(describe(peer.received()), std::vector<std::string>{"register:ab-c"});

    peer.clearReceived();
    caster.broadcast(Bytes(0x10000, 1));
    EXPECT_TRUE(peer.received().empty());
    EXPECT_EQ(countDebugLines("[error]"), 3u);
}

TEST_F(MulticasterTest, ASetupFromADataListenerStopsReadingTheReplacedConnection) {
    caster.setup("relay.test", 9000, "ab-c");
    auto& peer = startAndAccept();
    onMessage = [&](const GameMessage& message) {
        if (message.name() == Multicaster::EVENT_TYPE_DATA) caster.setup("other.test", 9000, "ab-c");
    };
    peer.send(joinBytes({relayFrame(rt::bytesOf("one")), relayFrame(rt::bytesOf("two"))}));
    EXPECT_EQ(messages, (std::vector<std::string>{"event_type_multicaster_connected", "event_type_multicaster_data:one"}));
    EXPECT_TRUE(peer.closedByClient());
    EXPECT_FALSE(caster.connected());
}

}  // namespace
}  // namespace hovrel
