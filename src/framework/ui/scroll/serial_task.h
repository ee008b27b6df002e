#pragma once

#include <functional>

namespace hovrel {

// A chain of steps in time: each step is cb(next), and calling `next` asks for
// the following step, which runs from the slice timer's pass (within the
// current pass when one runs) rather than nested in the step before. A step
// ends the chain by not calling `next`; one that waits for a callback goes on
// whenever that callback calls `next`.
class SerialTask {
public:
    using Next = std::function<void()>;
    using Step = std::function<void(const Next& next)>;

    // Runs the first step at once.
    static void make(Step cb);
};

}  // namespace hovrel
