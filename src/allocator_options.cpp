// Compiled into the program, the tools and the benchmarks that allocate
// through mimalloc (cmake/HovrelAllocator.cmake).

#include <mimalloc.h>

namespace {

// Memory freed stays with the process for a second before it goes back to
// the kernel, so that the next answer, list or frame reuses it rather than
// taking fresh pages, each of them a fault.
constexpr long DECOMMIT_DELAY_MS = 1000;

const bool configured = [] {
    mi_option_set(mi_option_decommit_delay, DECOMMIT_DELAY_MS);
    return true;
}();

}  // namespace
