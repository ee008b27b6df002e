#pragma once

#include <cstddef>
#include <memory>
#include <thread>

namespace rt {

// Takes a block of the heap and writes to each of its pages on a thread of
// its own while the start-up goes on; `release` gives the block back. The
// allocations that follow on the thread that made the warm-up (the first
// frame's font faces, glyph caches and window image) then reuse pages the
// kernel has already given, instead of stopping at a page fault on each
// fresh one. That holds with an allocator that keeps a freed block for its
// thread's next allocations, as the program's does (docs/ARCHITECTURE.md,
// "Memory allocation"); with one that hands a block this large back to the
// kernel, the warm-up only costs its thread the writing.
class HeapWarmup {
public:
    explicit HeapWarmup(std::size_t bytes);
    ~HeapWarmup();
    HeapWarmup(const HeapWarmup&) = delete;
    HeapWarmup& operator=(const HeapWarmup&) = delete;

    // Waits for the writing to end and frees the block; later calls do nothing.
    void release();

    bool holdsBlock() const { return _block != nullptr; }

private:
    std::unique_ptr<char[]> _block;
    std::thread _writer;
};

}  // namespace rt
