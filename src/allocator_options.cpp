// Compiled into the program, the tools and the benchmarks that allocate
// through mimalloc (cmake/HovrelAllocator.cmake).

#include <mimalloc.h>

namespace {

// Memory freed stays with the process for a second before it goes back to
// the kernel, so that the next answer, list or frame reuses it rather than
// taking fresh pages, each of them a fault.
constexpr long DECOMMIT_DELAY_MS = 1000;

// The heap in large (2 MiB) pages where the kernel gives them (transparent
// huge pages): one page fault where 4 KiB pages take 512. Start-up fills a
// fresh heap (Qt, fontconfig, the font faces, the assets), and with small
// pages its faults were a third of the time its first text took.
void configureAllocator(int /*argc*/, char** /*argv*/, char** /*environment*/) {
    mi_option_set(mi_option_decommit_delay, DECOMMIT_DELAY_MS);
    mi_option_enable(mi_option_large_os_pages);
}

// Run by the loader before any library's initializer, mimalloc's among them:
// the allocator reads its options once, when it sets itself up.
__attribute__((section(".preinit_array"), used)) void (*const configureFirst)(int, char**, char**) = configureAllocator;

}  // namespace
