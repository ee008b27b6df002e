/*
 * Checks how Connection cuts a stream of bytes into payloads and reports the life of its socket.
 * The fake socket's peer accepts, refuses, sends or fails on command, and the callbacks write the
 * events as text in order. A frame is the marker 0xAA, a four-byte length with the highest byte
 * first, a checksum byte computed from the length, and the payload; the length counts the six
 * bytes before the payload too. Large bursts are spread over turns of the event loop, so that test
 * runs the loop by hand.
 */
#include "framework/net/connection.h"
#include "framework/net/multicaster/multicaster_register_packet.h"
#include "framework/net/relay_frame.h"
#include "support/fake_socket.h"
#include "support/process_fixture.h"
#include "support/relay_wire.h"

#include <memory>
#include <string>
#include <vector>

namespace hovrel {
namespace {

using rt::Bytes;
using testing::joinBytes;
using testing::relayFrame;

// A connection on a fake socket whose notifications are written down in order.
class ConnectionTest : public testing::ProcessTest {
protected:
    ConnectionTest() {
        connection = std::make_unique<Connection>(
            [this](Bytes payload) {
                events.push_back("data:" + rt::textOf(payload));
                // The hook comes last because it may close or even destroy the connection; nothing
                // here runs after it.
                if (onPayload) onPayload();
            },
            [this] { events.push_back("connect"); }, [this](int error) { events.push_back("error:" + std::to_string(error)); },
            [this] { events.push_back("close"); });
    }

    rt::testing::FakeSocketPeer& connectAndAccept() {
        connection->connect("relay.test", 9000);
        auto& peer = sockets.lastPeer();
        peer.acceptConnect();
        events.clear();
        return peer;
    }

    std::vector<std::string> payloadsFrom(const std::vector<Bytes>& pieces) {
        auto& peer = connectAndAccept();
        for (const auto& piece : pieces) peer.send(piece);
        return events;
    }

    rt::testing::FakeSocketFactory sockets;
    std::vector<std::string> events;
    std::function<void()> onPayload;
    // Declared last, so it is destroyed first, while the list, the hook and the sockets its
    // callbacks use still exist.
    std::unique_ptr<Connection> connection;
};

TEST_F(ConnectionTest, ConnectsAndWritesTheRegisterFrameOfTheWorkedExample) {
    connection->connect("relay.test", 9000);
    EXPECT_EQ(connection->host(), "relay.test");
    EXPECT_EQ(connection->port(), 9000);
    auto& peer = sockets.lastPeer();
    EXPECT_EQ(peer.host(), "relay.test");
    EXPECT_EQ(peer.port(), 9000);
    EXPECT_FALSE(connection->isConnected());

    MulticasterRegisterPacket packet("ab-c");
    connection->send(packet);  // not connected yet: nothing
    EXPECT_TRUE(peer.received().empty());

    peer.acceptConnect();
    EXPECT_TRUE(connection->isConnected());
    EXPECT_EQ(events, std::vector<std::string>{"connect"});
    // Moves the position to the end to show that send writes the whole packet wherever the
    // position stands.
    packet.setPosition(packet.length());
    connection->send(packet);
    // The length 0x0D is 13: six bytes up to and including the checksum 0x49, then seven of
    // payload, in which 00 04 is the length of "ab-c".
    EXPECT_EQ(peer.received(), (Bytes{0xAA, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x01, 0x00, 0x04, 0x61, 0x62, 0x2D, 0x63}));
    EXPECT_EQ(peer.unflushedCount(), 0u);
}

TEST_F(ConnectionTest, FramesGiveTheSamePayloadsHoweverTheBytesArrive) {
    const Bytes first = relayFrame(rt::bytesOf("first answer"));
    const Bytes second = relayFrame(rt::bytesOf("second"));
    const std::vector<std::string> expected{"data:first answer", "data:second"};

    EXPECT_EQ(payloadsFrom({first, second}), expected);

    connection->close();
    EXPECT_EQ(payloadsFrom({joinBytes({first, second})}), expected);

    connection->close();
    auto& peer = connectAndAccept();
    peer.sendInPieces(joinBytes({first, second}), 1);
    EXPECT_EQ(events, expected);

    connection->close();
    auto& splitPeer = connectAndAccept();
    // Pieces of five cut the six-byte header before its checksum, and the second frame starts in
    // the middle of a piece, at byte 18 of 30.
    splitPeer.sendInPieces(joinBytes({first, second}), 5);
    EXPECT_EQ(events, expected);
}

TEST_F(ConnectionTest, SkipsBytesBeforeAMarkerAndResynchronisesAfterABadChecksum) {
    Bytes badChecksum = relayFrame(rt::bytesOf("lost"));
    // Byte 5 is the checksum. With one bit flipped the reader gives up this frame and looks for
    // the next 0xAA, which the rest of it does not contain, so it lands on the frame of "b".
    badChecksum[5] ^= 0x01;
    const auto events =
        payloadsFrom({joinBytes({Bytes{0x00, 0x13, 0x37}, relayFrame(rt::bytesOf("a")), Bytes{0x42}, badChecksum,
                              relayFrame(rt::bytesOf("b"))})});
    EXPECT_EQ(events, (std::vector<std::string>{"data:a", "data:b"}));
}

TEST_F(ConnectionTest, ShortLengthsGiveAnEmptyPayloadAndTheRestStartsTheNextFrame) {
    // Length 6: an empty frame. Length 3: an empty payload, and the bytes after
    // the checksum are read as the next frame.
    const Bytes lengthSix{0xAA, 0x00, 0x00, 0x00, 0x06, relay_frame::checksum(6)};
    const Bytes lengthThree{0xAA, 0x00, 0x00, 0x00, 0x03, relay_frame::checksum(3)};
    const auto events = payloadsFrom({joinBytes({lengthSix, lengthThree, relayFrame(rt::bytesOf("next"))})});
    EXPECT_EQ(events, (std::vector<std::string>{"data:", "data:", "data:next"}));
}

TEST_F(ConnectionTest, AFrameAboveTheLimitIsSkippedAsItArrivesWithOneErrorLine) {
    auto& peer = connectAndAccept();
    // One over the limit: 16777216 + 1 = 16777217, the number the error line is searched for
    // below.
    const std::uint32_t length = Connection::MAX_FRAME_LENGTH + 1;
    peer.send(Bytes{0xAA, static_cast<std::uint8_t>(length >> 24), static_cast<std::uint8_t>(length >> 16),
                    static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length),
                    relay_frame::checksum(length)});
    // The length includes the six bytes just sent.
    std::size_t left = length - 6;
    // A body full of marker bytes would be taken for new frames if the reader searched it instead
    // of counting it off.
    const Bytes chunk(1 << 20, 0xAA);
    while (left > 0) {
        const std::size_t n = std::min(left, chunk.size());
        peer.send(Bytes(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n)));
        EXPECT_EQ(peer.unreadCount(), 0u);  // nothing of it stays buffered
        left -= n;
    }
    peer.send(relayFrame(rt::bytesOf("after")));
    EXPECT_EQ(events, std::vector<std::string>{"data:after"});
    EXPECT_EQ(countDebugLines("[error]"), 1u);
    EXPECT_EQ(countDebugLines("16777217"), 1u);
}

TEST_F(ConnectionTest, ReportsPeerCloseAndFailureButNotItsOwnClose) {
    auto& peer = connectAndAccept();
    connection->close();
    EXPECT_FALSE(connection->isConnected());
    EXPECT_TRUE(peer.closedByClient());
    EXPECT_TRUE(events.empty());

    auto& second = connectAndAccept();
    second.close();
    EXPECT_FALSE(connection->isConnected());
    EXPECT_EQ(events, std::vector<std::string>{"close"});

    events.clear();
    connection->connect("relay.test", 9000);
    sockets.lastPeer().refuseConnect(rt::SOCKET_ERROR_CONNECTION_REFUSED);
    EXPECT_EQ(events, std::vector<std::string>{"error:" + std::to_string(rt::SOCKET_ERROR_CONNECTION_REFUSED)});

    events.clear();
    auto& third = connectAndAccept();
    // A failure is reported as an error alone, with no close after it.
    third.fail(rt::SOCKET_ERROR_NETWORK);
    EXPECT_FALSE(connection->isConnected());
    EXPECT_EQ(events, std::vector<std::string>{"error:" + std::to_string(rt::SOCKET_ERROR_NETWORK)});
}

TEST_F(ConnectionTest, ConnectingAgainDropsThePendingSocketSilently) {
    connection->connect("relay.test", 9000);
    auto& pending = sockets.lastPeer();
    connection->connect("other.test", 9001);
    EXPECT_TRUE(pending.closedByClient());
    EXPECT_THROW(pending.acceptConnect(), std::logic_error);  // nothing listens there any more
    sockets.lastPeer().acceptConnect();
    EXPECT_EQ(events, std::vector<std::string>{"connect"});
    EXPECT_EQ(connection->host(), "other.test");
}

TEST_F(ConnectionTest, ClosedFromItsReceiveHandlerItStopsReadingAtOnce) {
    auto& peer = connectAndAccept();
    onPayload = [this] { connection->close(); };
    // Both frames arrive in one piece, so "two" is already there when the handler closes the
    // connection, and must be left undelivered.
    peer.send(joinBytes({relayFrame(rt::bytesOf("one")), relayFrame(rt::bytesOf("two"))}));
    EXPECT_EQ(events, std::vector<std::string>{"data:one"});
    EXPECT_TRUE(peer.closedByClient());
}

TEST_F(ConnectionTest, DestroyedFromItsReceiveHandlerItIsNotTouchedAgain) {
    auto& peer = connectAndAccept();
    // Delivery is still under way when the object goes away; the reader has to notice this before
    // it touches a member or the second frame.
    onPayload = [this] { connection.reset(); };
    peer.send(joinBytes({relayFrame(rt::bytesOf("one")), relayFrame(rt::bytesOf("two"))}));
    EXPECT_EQ(events, std::vector<std::string>{"data:one"});
    EXPECT_EQ(connection, nullptr);
    EXPECT_TRUE(peer.closedByClient());
}

TEST_F(ConnectionTest, ReconnectedFromItsReceiveHandlerItReadsOnlyTheNewSocket) {
    auto& peer = connectAndAccept();
    onPayload = [this] {
        onPayload = nullptr;
        connection->connect("relay.test", 9000);
    };
    // "two" belongs to the replaced socket, so it must not appear among the new socket's payloads.
    peer.send(joinBytes({relayFrame(rt::bytesOf("one")), relayFrame(rt::bytesOf("two"))}));
    auto& fresh = sockets.lastPeer();
    fresh.acceptConnect();
    fresh.send(relayFrame(rt::bytesOf("three")));
    EXPECT_EQ(events, (std::vector<std::string>{"data:one", "connect", "data:three"}));
}

// A burst of frames: each turn of the loop hands on at most one batch, bytes
// that arrive meanwhile wait their turn in order, and a reading deferred for
// a socket that has since been replaced reads nothing.
TEST_F(ConnectionTest, ABurstIsHandedOnABatchPerTurnOfTheLoop) {
    constexpr std::size_t BATCH = Connection::MAX_FRAMES_PER_TURN;
    auto& peer = connectAndAccept();
    constexpr std::size_t COUNT = 3 * BATCH + 5;
    Bytes burst;
    for (std::size_t i = 0; i < COUNT; ++i) {
        const Bytes frame = relayFrame(rt::bytesOf(std::to_string(i)));
        burst.insert(burst.end(), frame.begin(), frame.end());
    }
    peer.send(burst);
    // Arrives while frames are still waiting, and must queue behind them and not cause a further
    // batch in this turn.
    peer.send(relayFrame(rt::bytesOf("late")));
    EXPECT_EQ(events.size(), BATCH);

    // A task deferred now runs after the connection's, and notes each turn.
    std::vector<std::size_t> perTurn;
    std::function<void()> noteTurn = [&] {
        perTurn.push_back(events.size());
        if (perTurn.size() < 4) loop().defer(noteTurn);
    };
    // Has to be deferred after the sends: the connection's task is then in front, and each note
    // counts what that turn has handed on.
    loop().defer(noteTurn);
    loop().runPending();
    // The first batch came during the send. Two full turns follow, then the last five and the late
    // one, 5 + 1 = 6, and a fourth turn with nothing left.
    EXPECT_EQ(perTurn, (std::vector<std::size_t>{2 * BATCH, 3 * BATCH, 3 * BATCH + 6, 3 * BATCH + 6}));
    for (std::size_t i = 0; i < COUNT; ++i) EXPECT_EQ(events[i], "data:" + std::to_string(i));
    EXPECT_EQ(events.back(), "data:late");

    events.clear();
    peer.send(burst);
    connection->connect("relay.test", 9000);
    auto& fresh = sockets.lastPeer();
    fresh.acceptConnect();
    loop().runPending();
    // One batch was delivered within the send, then "connect"; the reading deferred for the old
    // socket adds nothing.
    EXPECT_EQ(events.size(), BATCH + 1);
    EXPECT_EQ(events.back(), "connect");
}

}  // namespace
}  // namespace hovrel
