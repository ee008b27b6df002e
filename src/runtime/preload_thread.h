#pragma once

#include <functional>
#include <thread>

namespace rt {

// Runs a task that makes ahead what a later user makes on first use anyway (a
// library loaded once, a database read once), on a thread of its own, so that
// the work overlaps the start-up. The result must be guarded where it is kept
// (a function's static, a lock): its first user waits for it there. A fault
// is dropped: the result stays unmade, and its first user makes it again and
// gets the fault. Joins when it ends.
class PreloadThread {
public:
    explicit PreloadThread(std::function<void()> task);
    ~PreloadThread();
    PreloadThread(const PreloadThread&) = delete;
    PreloadThread& operator=(const PreloadThread&) = delete;

private:
    std::thread _thread;
};

}  // namespace rt
