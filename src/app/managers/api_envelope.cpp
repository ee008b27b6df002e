/*
 * Builds the JSON object of a request and turns a message into compressed bytes.
 */
#include "app/managers/api_envelope.h"

#include "runtime/net/zlib_codec.h"

namespace hovrel {
namespace {
rt::Json textOrNull(const std::optional<std::string>& text) {
    return text ? rt::Json(*text) : rt::Json(nullptr);
}
}  // namespace

rt::Json ApiEnvelope::wrap(rt::Json params) const {
    // Replaces an "opcode" among the parameters, as the later assignments do for version, seq and
    // result.
    params["opcode"] = opcode;
    if (!params.contains("userId")) params["userId"] = textOrNull(userId);
    if (!params.contains("sender")) params["sender"] = textOrNull(sender);
    params["version"] = version;
    params["seq"] = seq;
    params["result"] = result;
    return params;
}

rt::Bytes encodeApiMessage(const rt::Json& message, std::string* text) {
    std::string json = message.dump();
    rt::Bytes compressed = rt::zlibCompress(rt::bytesOf(json));
    // Moved out last, because the compression above reads the text.
    if (text != nullptr) *text = std::move(json);
    return compressed;
}

}  // namespace hovrel
