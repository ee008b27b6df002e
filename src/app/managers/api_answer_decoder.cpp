#include "app/managers/api_answer_decoder.h"

#include "runtime/json/json.h"
#include "runtime/net/zlib_codec.h"
#include "runtime/text/utf.h"

namespace hovrel {
namespace {
void setError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

// Builds the parsed value as Json::parse does, and stops the parse at the
// first array or object that nests deeper than the bound.
class DepthBoundedDomParser : public nlohmann::detail::json_sax_dom_parser<rt::Json> {
public:
    DepthBoundedDomParser(rt::Json& root, std::size_t maxDepth)
        : nlohmann::detail::json_sax_dom_parser<rt::Json>(root), _maxDepth(maxDepth) {}

    bool tooDeep() const { return _tooDeep; }

    bool start_object(std::size_t length) { return enter() && json_sax_dom_parser::start_object(length); }
    bool start_array(std::size_t length) { return enter() && json_sax_dom_parser::start_array(length); }
    bool end_object() {
        --_depth;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --_depth;
        return json_sax_dom_parser::end_array();
    }

private:
    bool enter() {
        _tooDeep = ++_depth > _maxDepth;
        return !_tooDeep;
    }

    std::size_t _maxDepth;
    std::size_t _depth = 0;
    bool _tooDeep = false;
};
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
    try {
        rt::Json answer;
        DepthBoundedDomParser builder(answer, MAX_NESTING_DEPTH);
        // The builder stops the parse only at a nesting too deep; every other
        // fault throws.
        if (!rt::Json::sax_parse(text, &builder)) {
            setError(error, "an answer of " + std::to_string(text.size()) + " bytes nests deeper than " +
                                std::to_string(MAX_NESTING_DEPTH) + " levels");
            return std::nullopt;
        }
        return answer;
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
