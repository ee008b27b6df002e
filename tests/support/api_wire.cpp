/*
 * Translates between the request layer's messages and their bytes: relay packets outside, a zlib
 * stream of JSON text inside. Reading splits the bytes into packets, picks them by type, then
 * inflates and parses the payload; writing goes the other way, from JSON text to compressed bytes
 * to a frame.
 */
#include "support/api_wire.h"

#include "support/relay_wire.h"

#include <zlib.h>

#include <stdexcept>

namespace hovrel::testing {
namespace {
constexpr int kRegisterPacket = 1;
constexpr int kMulticastPacket = 2;

// zlib's own one-shot calls, independent of the client's stream code.
rt::Bytes deflated(const std::string& text) {
    // The worst-case size, so compress() has room enough. It goes in as the capacity and comes
    // back as the length written, to which the buffer is then cut.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    rt::Bytes out(size);
    if (compress(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size())) !=
        Z_OK) {
        throw std::runtime_error("compress failed");
    }
    out.resize(size);
    return out;
}

std::string inflated(const rt::Bytes& stream) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw std::runtime_error("inflateInit failed");
    // The cast only suits the field's type; inflate() reads its input and does not write to it.
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    std::string text;
    int status = Z_OK;
    // A stream cut short does not loop forever: once the input is used up and nothing more comes
    // out, inflate() returns Z_BUF_ERROR.
    while (status == Z_OK) {
        char chunk[16384];
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        // avail_out is the unused rest: after 100 bytes it is 16284, and 16384 − 16284 = 100 are
        // appended.
        text.append(chunk, sizeof chunk - z.avail_out);
    }
    // Comes before the status check so that the state is freed on failure too.
    inflateEnd(&z);
    if (status != Z_STREAM_END) throw std::runtime_error("a request is not one zlib stream");
    return text;
}
}  // namespace

std::vector<ApiRequest> apiRequestsIn(const rt::Bytes& stream) {
    std::vector<ApiRequest> requests;
    for (const RelayPacket& packet : readRelayPackets(stream)) {
        if (packet.type != kMulticastPacket) continue;
        if (packet.members.size() != 1) throw std::runtime_error("a request goes to one module");
        requests.push_back({packet.members.front(), inflatedJson(packet.data)});
    }
    return requests;
}

std::vector<std::string> registerIdsIn(const rt::Bytes& stream) {
    std::vector<std::string> ids;
    for (const RelayPacket& packet : readRelayPackets(stream)) {
        if (packet.type == kRegisterPacket) ids.push_back(packet.registerId);
    }
    return ids;
}

rt::Bytes apiAnswerFrame(const rt::Json& answer) { return compressedFrame(answer.dump()); }

rt::Bytes compressedFrame(const std::string& text) { return relayFrame(deflated(text)); }

rt::Json inflatedJson(const rt::Bytes& stream) { return rt::Json::parse(inflated(stream)); }

}  // namespace hovrel::testing
