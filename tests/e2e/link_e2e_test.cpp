/*
 * Tests the link on two levels: through Multicaster, seen only by the events it publishes, and
 * through a bare socket that writes its frames byte by byte. Requests are JSON compressed with
 * zlib, and answers are unpacked the same way. The fixture records event names, answers and errors
 * in the order they come, and the tests wait for those records to grow while the event loop runs.
 * A caster needs setup before start, but may be given requests in between.
 */
#include "end_to_end_test.h"
#include "framework/net/multicaster/multicaster.h"
#include "framework/net/multicaster/multicaster_multicast_packet.h"
#include "framework/net/multicaster/multicaster_register_packet.h"
#include "framework/subscribe/publisher.h"
#include "runtime/net/zlib_codec.h"
#include "runtime/qt/network/qt_tcp_socket.h"
#include "support/relay_wire.h"

#include "runtime/net/big_endian.h"

#include "runtime/json/json.h"

#include <vector>

namespace hovrel {
namespace {

using rt::Json;

rt::Bytes compressed(const Json& message) { return rt::zlibCompress(rt::bytesOf(message.dump())); }

Json inflated(const rt::Bytes& payload) {
    return Json::parse(rt::textOf(rt::zlibDecompress(payload, 1 << 20)));
}

// The link on the Qt backend against the development server.
class LinkEndToEndTest : public testing::EndToEndTest {
protected:
    // Members are initialised before the constructor body runs, so _recorder is ready here
    // although it is declared last. Installing it this early means that no event of a test is
    // missed.
    LinkEndToEndTest() {
        Publisher::multiInstall({Multicaster::EVENT_TYPE_CONNECTED, Multicaster::EVENT_TYPE_DATA,
                                 Multicaster::EVENT_TYPE_ERROR, Multicaster::EVENT_TYPE_CLOSE},
                                _recorder);
    }

    // The answer carries the same seq, which ties it to its request; the password decides whether
    // ret is 0.
    Json login(int seq, const std::string& password) {
        return {{"opcode", "login"}, {"password", password}, {"platform", 1}, {"series", "zandrel"},
                {"language", "en"},  {"userId", "owner"},    {"sender", kSender}, {"version", 3},
                {"seq", seq},        {"result", true}};
    }

    static constexpr const char* kSender = "owner-5f2c";
    Multicaster caster;
    std::vector<std::string> names;
    std::vector<Json> answers;
    int errors = 0;

private:
    // Declared after the lists and the counter that it writes to, so it is destroyed before them.
    MessageCallback _recorder = makeMessageCallback([this](const GameMessage& message) {
        names.push_back(message.name());
        // The type of the context tells the events apart: bytes are an answer, an int is an error,
        // and other events leave only their name.
        if (const auto* payload = message.ctxAs<rt::Bytes>()) answers.push_back(inflated(*payload));
        if (message.ctxAs<int>() != nullptr) ++errors;
    });
};

TEST_F(LinkEndToEndTest, RegistersSendsTheQueueInOrderAndReadsTheAnswersBack) {
    caster.setup(server().host(), server().port(), kSender);
    // Queued while the link is down; the server answers only registered
    // senders, so every answer also shows that the register packet came first.
    caster.unicast("api", compressed(login(0, "wrong")));
    caster.unicast("api", compressed(login(1, "owner123")));
    caster.unicast("api", compressed({{"opcode", "no_such_opcode"}, {"userId", "owner"}, {"sender", kSender}, {"seq", 2}}));
    caster.start();

    // An error ends the wait as well, so a broken link fails at the next line at once instead of
    // after the full time limit.
    ASSERT_TRUE(runUntil([&] { return answers.size() >= 3 || errors > 0; }));
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(names.front(), Multicaster::EVENT_TYPE_CONNECTED);
    EXPECT_TRUE(caster.connected());

    EXPECT_EQ(answers[0]["opcode"], "result");
    EXPECT_EQ(answers[0]["seq"], 0);
    // A refused login still gets an answer under its own seq and does not hold up the requests
    // behind it.
    EXPECT_EQ(answers[0]["ret"], -14);

    EXPECT_EQ(answers[1]["seq"], 1);
    EXPECT_EQ(answers[1]["ret"], 0);
    const auto& data = answers[1]["data"];
    EXPECT_EQ(data["gatewayMacAddr"], "00:12:4B:00:0A:1B:2C:01");
    EXPECT_EQ(data["online"], true);
    EXPECT_TRUE(data["serverTime"].is_number_integer());
    ASSERT_TRUE(data["objects"].is_array());
    EXPECT_EQ(data["objects"][0]["id"], "owner");
    EXPECT_FALSE(data["objects"][0].contains("password"));

    EXPECT_EQ(answers[2]["seq"], 2);
    // Only the refusal matters here, not which code it has.
    EXPECT_NE(answers[2]["ret"], 0);

    // Once connected, a request goes out at once.
    caster.unicast("api", compressed(login(3, "owner123")));
    ASSERT_TRUE(runUntil([&] { return answers.size() >= 4; }));
    EXPECT_EQ(answers[3]["seq"], 3);
    EXPECT_EQ(answers[3]["ret"], 0);
}

TEST_F(LinkEndToEndTest, AServerThatGoesAwayIsReportedAsACloseAndStopIsSilent) {
    caster.setup(server().host(), server().port(), kSender);
    caster.start();
    ASSERT_TRUE(runUntil([&] { return caster.connected(); }));
    // If stop published a close, that would become the second name; two connects in a row show
    // that it does not.
    caster.stop();
    caster.start();
    ASSERT_TRUE(runUntil([&] { return names.size() >= 2; }));
    EXPECT_EQ(names, (std::vector<std::string>{Multicaster::EVENT_TYPE_CONNECTED, Multicaster::EVENT_TYPE_CONNECTED}));

    server().stop();
    ASSERT_TRUE(runUntil([&] { return names.size() >= 3; }));
    EXPECT_EQ(names.back(), Multicaster::EVENT_TYPE_CLOSE);
    EXPECT_FALSE(caster.connected());

    // Nothing listens any more, so this start ends in an error and not in another close: the
    // fourth event, and the only one to count in errors.
    caster.start();
    ASSERT_TRUE(runUntil([&] { return names.size() >= 4; }));
    EXPECT_EQ(names.back(), Multicaster::EVENT_TYPE_ERROR);
    EXPECT_EQ(errors, 1);
}

TEST_F(LinkEndToEndTest, TheServerSkipsGarbageAndBadFramesAndAnswersTheGoodOnes) {
    rt::qt::QtTcpSocket socket;
    rt::Bytes received;
    socket.setListener({.data = [&] {
        // An answer may come in several pieces, so each one is appended and the test judges the
        // whole.
        const rt::Bytes bytes = socket.readBytes(socket.bytesAvailable());
        received.insert(received.end(), bytes.begin(), bytes.end());
    }});
    socket.connect(server().host(), server().port());
    ASSERT_TRUE(runUntil([&] { return socket.connected(); }));

    rt::Bytes badChecksum = testing::relayFrame(rt::bytesOf("lost"));
    // Flips the lowest bit of byte 5, which lies between the length in bytes 1 to 4 and the
    // payload from byte 6, so the check no longer fits the frame.
    badChecksum[5] ^= 0x01;
    const MulticasterMulticastPacket request({"api"}, compressed(login(7, "owner123")));
    // Stray bytes stand before the damaged frame and again between the two good ones, so the
    // server has to find the start of a frame anew each time. The register frame comes before the
    // request.
    const rt::Bytes stream = testing::joinBytes({rt::Bytes{0x00, 0x13}, badChecksum,
                                                 testing::relayFrame(MulticasterRegisterPacket(kSender).bytes()),
                                                 rt::Bytes{0x42}, testing::relayFrame(request.bytes())});
    // One byte per write, so that frames reach the server in pieces.
    for (std::uint8_t byte : stream) {
        socket.write(&byte, 1);
        socket.flush();
    }
    // The first test makes sure that the length bytes are there before they are read. The length
    // counts the whole frame with its 6 header bytes: a value of 106 would mean 100 bytes of
    // payload.
    ASSERT_TRUE(runUntil([&] { return received.size() > 6 && received.size() >= rt::loadUint32(&received[1]); }));
    EXPECT_EQ(received[0], 0xAA);
    const std::uint32_t length = rt::loadUint32(&received[1]);
    const Json answer = inflated(rt::Bytes(received.begin() + 6, received.begin() + length));
    EXPECT_EQ(answer["seq"], 7);
    EXPECT_EQ(answer["ret"], 0);
}

}  // namespace
}  // namespace hovrel
