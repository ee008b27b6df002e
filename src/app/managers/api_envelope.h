#pragma once

#include "runtime/net/bytes.h"

#include "runtime/json/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace hovrel {

// The members that every request carries besides its parameters.
struct ApiEnvelope {
    std::string opcode;
    // The login name of the last start; none before any.
    std::optional<std::string> userId;
    // The sender id; none before the first start.
    std::optional<std::string> sender;
    // The configured protocol version (null when none is configured).
    rt::Json version;
    std::int32_t seq = 0;
    // Whether callbacks wait for the answer.
    bool result = false;

    // The parameters (an object) with the envelope added after them; a
    // "userId" or "sender" the parameters already hold is kept.
    rt::Json wrap(rt::Json params) const;
};

// A message as the wire carries it: the JSON text as UTF-8, compressed as
// one zlib stream. Throws nlohmann::json::exception when the message does not
// encode as JSON (a text that is not UTF-8). `text`, when given, receives the
// JSON text.
rt::Bytes encodeApiMessage(const rt::Json& message, std::string* text = nullptr);

}  // namespace hovrel
