/*
 * Prints the message by its explicit length, since a string_view need not end in a null, then
 * aborts.
 */
#include "support/fuzz_check.h"

#include <cstdio>
#include <cstdlib>

namespace hovrel::fuzzing {

void fail(std::string_view what) {
    std::fprintf(stderr, "fuzz target: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace hovrel::fuzzing
