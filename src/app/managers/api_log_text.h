#pragma once

#include "runtime/json/json_fwd.h"

#include <cstddef>
#include <string>

namespace hovrel {

// The JSON text of `value` for a log line, written in one pass: the secrets
// masked as maskSecrets masks them, and the text cut after `maxBytes` bytes
// (never inside a character), ending then in CUT_MARK and the size of the
// answer it came in (`answerBytes`). An uncut text is what dump() writes.
std::string logTextOf(const rt::Json& value, std::size_t maxBytes, std::size_t answerBytes);

inline constexpr const char* CUT_MARK = "...";

}  // namespace hovrel
