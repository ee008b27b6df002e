// The relay frame reader of a connection, fed the same byte stream whole, one
// byte at a time and in pieces whose sizes the input chooses: it must not
// fail, and must read the same frames every time.

#include "framework/net/connection.h"
#include "runtime/debug_output.h"
#include "support/fake_socket.h"
#include "support/fuzz_check.h"
#include "support/virtual_loop.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using Frames = std::vector<rt::Bytes>;

Frames framesReadIn(const rt::Bytes& stream, const std::vector<std::size_t>& pieceSizes) {
    rt::testing::ScopedVirtualLoop loop;
    rt::testing::FakeSocketFactory sockets;
    Frames frames;
    hovrel::Connection connection([&](rt::Bytes payload) { frames.push_back(std::move(payload)); }, nullptr,
                                  nullptr, nullptr);
    connection.connect("fuzz.test", 1);
    auto& peer = sockets.lastPeer();
    peer.acceptConnect();
    std::size_t at = 0;
    for (std::size_t piece = 0; at < stream.size(); ++piece) {
        const std::size_t size = std::min(pieceSizes[piece % pieceSizes.size()], stream.size() - at);
        peer.send(rt::Bytes(stream.begin() + static_cast<std::ptrdiff_t>(at),
                            stream.begin() + static_cast<std::ptrdiff_t>(at + size)));
        at += size;
    }
    loop->runPending();  // the frames past a turn's batch
    return frames;
}

}  // namespace

// The first byte chooses the piece sizes (1 to 16, varying); the rest is the
// stream the server sends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reader's lines about skipped frames would only slow the fuzzer down.
    rt::setDebugOutput([](const std::string&) {});
    if (size == 0) return 0;
    const rt::Bytes stream(data + 1, data + size);
    std::vector<std::size_t> varied;
    for (unsigned bits = data[0] | 0x100u; bits > 1; bits >>= 1) varied.push_back(1 + (bits & 1) * 7 + (bits & 8));
    const Frames whole = framesReadIn(stream, {std::max<std::size_t>(stream.size(), 1)});
    hovrel::fuzzing::check(framesReadIn(stream, {1}) == whole, "frames read byte by byte differ");
    hovrel::fuzzing::check(framesReadIn(stream, varied) == whole, "frames read in pieces differ");
    return 0;
}
