/*
 * Each call of `next` queues a slice timer task that starts the chain's following step.
 */
#include "framework/ui/scroll/serial_task.h"

#include "framework/timer/slice_timer.h"

namespace hovrel {

void SerialTask::make(Step cb) {
    if (!cb) return;
    const Next next = [cb] {
        SliceTimer::make([cb](double) {
            make(cb);
            return false;
        });
    };
    cb(next);
}

}  // namespace hovrel
