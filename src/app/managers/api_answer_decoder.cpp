#include "app/managers/api_answer_decoder.h"

#include "runtime/net/zlib_codec.h"
#include "runtime/text/utf.h"

namespace hovrel {
namespace {
void setError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}
}  // namespace

std::optional<rt::Json> ApiAnswerDecoder::decode(const rt::Bytes& payload, std::string* error) {
    rt::Bytes inflated;
    try {
        inflated = rt::zlibDecompress(payload, MAX_ANSWER_BYTES);
    } catch (const rt::ZlibError& e) {
        setError(error, "an answer of " + std::to_string(payload.size()) + " bytes does not inflate: " + e.what());
        return std::nullopt;
    }
    const std::string text =
        rt::wellFormedUtf8(std::string_view(reinterpret_cast<const char*>(inflated.data()), inflated.size()));
    if (nestsDeeperThan(text, MAX_NESTING_DEPTH)) {
        setError(error, "an answer of " + std::to_string(text.size()) + " bytes nests deeper than " +
                            std::to_string(MAX_NESTING_DEPTH) + " levels");
        return std::nullopt;
    }
    try {
        return rt::Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        setError(error, "an answer of " + std::to_string(text.size()) + " bytes is not JSON (error at byte " +
                            std::to_string(e.byte) + ")");
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        // Such as a number beyond the range of a double; the library's
        // message quotes the answer, so only its error number is kept.
        setError(error, "an answer of " + std::to_string(text.size()) + " bytes is not usable JSON (error " +
                            std::to_string(e.id) + ")");
        return std::nullopt;
    }
}

bool ApiAnswerDecoder::nestsDeeperThan(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > maxDepth) return true;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return false;
}

}  // namespace hovrel
