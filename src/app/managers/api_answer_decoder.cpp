#include "app/managers/api_answer_decoder.h"

#include "runtime/json/json.h"
#include "runtime/json/json_tree_builder.h"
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
    // Parsed where it was inflated, unless it needs mending.
    std::string_view text(reinterpret_cast<const char*>(inflated.data()), inflated.size());
    std::string mended;
    if (!rt::isWellFormedUtf8(text)) {
        mended = rt::wellFormedUtf8(text);
        text = mended;
    }
    try {
        rt::JsonTreeBuilder builder(MAX_NESTING_DEPTH);
        // The builder stops the parse only at a nesting too deep; every other
        // fault throws.
        if (!rt::Json::sax_parse(text.begin(), text.end(), &builder)) {
            setError(error, "an answer of " + std::to_string(text.size()) + " bytes nests deeper than " +
                                std::to_string(MAX_NESTING_DEPTH) + " levels");
            return std::nullopt;
        }
        return builder.take();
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

}  // namespace hovrel
