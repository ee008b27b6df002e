#pragma once

#include "runtime/net/bytes.h"

#include "runtime/json/json.h"

#include <string>
#include <vector>

namespace hovrel::testing {

// The request layer's messages as the server sees them, written apart from the
// client's own code so that a fault there shows.

// One request that the client wrote: the module it went to and its JSON.
struct ApiRequest {
    std::string module;
    rt::Json message;
};

// The requests in a byte stream that the client wrote, in order (register
// packets left out). Throws std::runtime_error on anything malformed.
std::vector<ApiRequest> apiRequestsIn(const rt::Bytes& stream);

// The register ids of the register packets in the stream, in order.
std::vector<std::string> registerIdsIn(const rt::Bytes& stream);

// The frame that carries `answer` to the client: its JSON text, UTF-8, as
// one zlib stream.
rt::Bytes apiAnswerFrame(const rt::Json& answer);

// A frame whose payload is the given text, compressed as one zlib stream.
rt::Bytes compressedFrame(const std::string& text);

// The JSON of one message as the wire carries it (zlib, UTF-8 JSON text).
rt::Json inflatedJson(const rt::Bytes& stream);

}  // namespace hovrel::testing
