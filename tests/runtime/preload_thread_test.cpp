#include "runtime/preload_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

// A preload has run its task when it ends, and a task's fault stays on its
// thread, so the start-up goes on and the result's first user meets it.
TEST(PreloadThread, EndsWithItsTaskRunAndDropsItsFault) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing task" : "task");
        std::atomic<bool> ran = false;
        {
            const rt::PreloadThread preload([&ran, fails] {
                ran = true;
                if (fails) throw std::runtime_error("the library does not load");
            });
        }
        EXPECT_TRUE(ran);
    }
}

}  // namespace
