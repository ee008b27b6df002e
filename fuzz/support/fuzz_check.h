#pragma once

#include <string_view>

namespace hovrel::fuzzing {

// Reports a broken property of a fuzz target and aborts, which the fuzzer
// (and the replay driver's test) counts as a finding.
[[noreturn]] void fail(std::string_view what);

inline void check(bool holds, std::string_view what) {
    if (!holds) fail(what);
}

}  // namespace hovrel::fuzzing
