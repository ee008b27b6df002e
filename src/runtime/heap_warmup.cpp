#include "runtime/heap_warmup.h"

namespace rt {
namespace {

// The smallest page of the platforms the program runs on: a write at each
// such step reaches every page, whatever their size.
constexpr std::size_t PAGE_STEP = 4096;

void writeEachPage(char* block, std::size_t bytes) {
    volatile char* const pages = block;
    for (std::size_t offset = 0; offset < bytes; offset += PAGE_STEP) pages[offset] = 0;
}

}  // namespace

HeapWarmup::HeapWarmup(std::size_t bytes) {
    if (bytes == 0) return;
    // Uninitialized on purpose: the writes are made on the warm-up's thread.
    _block.reset(new char[bytes]);
    _writer = std::thread(writeEachPage, _block.get(), bytes);
}

HeapWarmup::~HeapWarmup() { release(); }

void HeapWarmup::release() {
    if (_writer.joinable()) _writer.join();
    _block.reset();
}

}  // namespace rt
