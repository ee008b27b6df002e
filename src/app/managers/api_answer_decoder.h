#pragma once

#include "runtime/net/bytes.h"
#include "runtime/net/zlib_codec.h"

#include "runtime/json/json_fwd.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hovrel {

// Reads what the server sends: one frame's payload, a zlib stream of UTF-8
// JSON text. The server is not trusted: what a payload inflates to and how
// deeply its JSON nests are bounded, the depth while the text is parsed.
//
// A decoder keeps its inflate buffer and zlib state from one answer to the
// next (they hold no answer's content once decode() returns), up to
// KEPT_BUFFER_BYTES: the buffer of a longer answer is given back after it.
class ApiAnswerDecoder {
public:
    // Inflated answers longer than this are dropped.
    static constexpr std::size_t MAX_ANSWER_BYTES = 32 * 1024 * 1024;
    // Answers whose arrays and objects nest deeper than this are dropped.
    static constexpr std::size_t MAX_NESTING_DEPTH = 64;
    static constexpr std::size_t KEPT_BUFFER_BYTES = 4 * 1024 * 1024;

    // The answer, or none when the payload does not inflate, exceeds a bound
    // or is not JSON (any error of the JSON library); then `error` (when
    // given) says why, naming only sizes, positions and error numbers, never
    // the content. Ill-formed UTF-8 is read as U+FFFD, not refused.
    std::optional<rt::Json> decode(const rt::Bytes& payload, std::string* error = nullptr);

    // The bytes of the inflate buffer kept for the next answer.
    std::size_t keptBufferBytes() const { return _inflater.bufferBytes(); }

private:
    std::optional<rt::Json> parse(std::string_view text, std::string* error);

    rt::ZlibInflater _inflater{KEPT_BUFFER_BYTES};
};

}  // namespace hovrel
