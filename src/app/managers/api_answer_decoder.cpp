#include "app/managers/api_answer_decoder.h"

#include "runtime/json/json.h"
#include "runtime/json/json_tree_builder.h"
#include "runtime/text/utf.h"

namespace hovrel {
namespace {
void setError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

// Gives the inflate buffer back, when it grew beyond what is kept, once the
// answer in it has been read, however the reading ends.
class TrimWhenDone {
public:
    explicit TrimWhenDone(rt::ZlibInflater& inflater) : _inflater(inflater) {}
    ~TrimWhenDone() { _inflater.trim(); }
    TrimWhenDone(const TrimWhenDone&) = delete;
    TrimWhenDone& operator=(const TrimWhenDone&) = delete;

private:
    rt::ZlibInflater& _inflater;
};
}  // namespace

std::optional<rt::Json> ApiAnswerDecoder::decode(const rt::Bytes& payload, std::string* error) {
    const TrimWhenDone trim(_inflater);
    std::string_view text;
    try {
        text = _inflater.inflate(payload, MAX_ANSWER_BYTES);
    } catch (const rt::ZlibError& e) {
        setError(error, "an answer of " + std::to_string(payload.size()) + " bytes does not inflate: " + e.what());
        return std::nullopt;
    }
    // Parsed where it was inflated, unless it needs mending.
    if (!rt::isWellFormedUtf8(text)) return parse(rt::wellFormedUtf8(text), error);
    return parse(text, error);
}

std::optional<rt::Json> ApiAnswerDecoder::parse(std::string_view text, std::string* error) {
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
