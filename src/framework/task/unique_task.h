#pragma once

#include "framework/task/task_key.h"

#include <functional>

namespace hovrel {

// Deferred work merged under a key: while a task is pending under a key, further
// requests under that key add nothing.
class UniqueTask {
public:
    using Callback = std::function<void()>;

    // Runs cb once at the next slice pass.
    static void make(TaskKey uniqueId, Callback cb);
    // Runs cb once `time` ms from now (41 ms at least).
    static void delay(TaskKey uniqueId, double time, Callback cb);
    static void stop(const TaskKey& uniqueId);
    static bool isPending(const TaskKey& uniqueId);
};

}  // namespace hovrel
