// The link through many drops: every request written before the server drops
// the connection must have reached the server. Each cycle talks a little
// first (so the server acknowledges as an interactive peer does, late), then
// writes a request whose answer the server holds back and, right behind it,
// a second one, and then the server drops the link. The default run makes a
// few cycles; HOVREL_LINK_SOAK_CYCLES sets another count (the full soak runs
// 1000).

#include "end_to_end_test.h"
#include "framework/net/multicaster/multicaster.h"
#include "framework/subscribe/publisher.h"
#include "runtime/net/zlib_codec.h"
#include "support/dev_server_control.h"

#include "runtime/json/json.h"

#include <cstdlib>
#include <set>
#include <string>

namespace hovrel {
namespace {

using rt::Json;

constexpr int DEFAULT_CYCLES = 20;
// Requests answered at once on each connection before the held one.
constexpr int EXCHANGES_PER_CYCLE = 3;
constexpr int HELD_ANSWER_MS = 1000;
constexpr const char* SENDER = "soak-7c1e";
constexpr const char* OPCODE = "client_log";
constexpr const char* HELD_OPCODE = "active";

int soakCycles() {
    const char* configured = std::getenv("HOVREL_LINK_SOAK_CYCLES");
    const int cycles = configured != nullptr ? std::atoi(configured) : 0;
    return cycles > 0 ? cycles : DEFAULT_CYCLES;
}

class LinkSoakTest : public testing::EndToEndTest {
protected:
    LinkSoakTest() {
        Publisher::install(Multicaster::EVENT_TYPE_CONNECTED, _onConnected);
        Publisher::install(Multicaster::EVENT_TYPE_DATA, _onAnswer);
        Publisher::multiInstall({Multicaster::EVENT_TYPE_CLOSE, Multicaster::EVENT_TYPE_ERROR}, _onLoss);
    }

    void write(int seq, const char* opcode = OPCODE) {
        const Json request = {{"opcode", opcode}, {"log", "soak"}, {"actived", true}, {"userId", "soak"},
                              {"sender", SENDER}, {"seq", seq},    {"result", true}};
        caster.unicast("api", rt::zlibCompress(rt::bytesOf(request.dump())));
    }

    Multicaster caster;
    int connects = 0;
    int answers = 0;
    int losses = 0;

private:
    MessageCallback _onConnected = makeMessageCallback([this](const GameMessage&) { ++connects; });
    MessageCallback _onAnswer = makeMessageCallback([this](const GameMessage&) { ++answers; });
    MessageCallback _onLoss = makeMessageCallback([this](const GameMessage&) { ++losses; });
};

TEST_F(LinkSoakTest, EveryRequestWrittenJustBeforeADropReachesTheServer) {
    testing::DevServerControl control(server().host(), server().controlPort());
    const int cycles = soakCycles();
    int written = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        caster.setup(server().host(), server().port(), SENDER);
        caster.start();
        ASSERT_TRUE(runUntil([&] { return connects == cycle + 1; })) << "cycle " << cycle;
        const int answered = answers;
        for (int i = 0; i < EXCHANGES_PER_CYCLE; ++i) write(written++);
        ASSERT_TRUE(runUntil([&] { return answers == answered + EXCHANGES_PER_CYCLE; })) << "cycle " << cycle;
        control.delayNextAnswer(HELD_ANSWER_MS, HELD_OPCODE);
        write(written++, HELD_OPCODE);
        write(written++);
        // The server may not have taken the connection in yet; the bytes
        // already written wait in its socket meanwhile.
        int dropped = 0;
        for (int attempt = 0; attempt < 100 && dropped == 0; ++attempt) dropped = control.dropConnections();
        ASSERT_EQ(dropped, 1) << "cycle " << cycle;
        ASSERT_TRUE(runUntil([&] { return losses == cycle + 1; })) << "cycle " << cycle;
    }

    std::set<int> received;
    int count = 0;
    for (const auto& request : control.requests()) {
        if (request.value("sender", "") != SENDER) continue;
        ++count;
        received.insert(request.value("seq", -1));
    }
    EXPECT_EQ(count, written);
    EXPECT_EQ(static_cast<int>(received.size()), written) << "lost or repeated requests";
}

}  // namespace
}  // namespace hovrel
