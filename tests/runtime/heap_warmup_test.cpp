#include "runtime/heap_warmup.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// The block is held until released and freed once its pages are written,
// however often the warm-up is released or when it is only destroyed: the
// sanitizer build also reports a write into the freed block or a block
// never freed.
TEST(HeapWarmup, HoldsItsBlockUntilReleasedAfterTheWriting) {
    constexpr std::size_t LARGE = std::size_t(64) << 20;
    struct Case {
        const char* name;
        std::size_t bytes;
        int releases;
    };
    for (const Case& c : {Case{"released at once", LARGE, 1}, Case{"released twice", LARGE, 2},
                          Case{"only destroyed", LARGE, 0}, Case{"empty", 0, 1}}) {
        SCOPED_TRACE(c.name);
        rt::HeapWarmup warmup(c.bytes);
        EXPECT_EQ(warmup.holdsBlock(), c.bytes > 0);
        for (int i = 0; i < c.releases; ++i) warmup.release();
        if (c.releases > 0) {
            EXPECT_FALSE(warmup.holdsBlock());
        }
    }
}

}  // namespace
