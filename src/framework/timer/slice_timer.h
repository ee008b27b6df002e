#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace hovrel {

// Work that runs at the next pass of one shared timer at the 41 ms floor. A
// callback that returns true runs again at the pass after. Slice timers are
// shared objects: pending ones are kept alive by the schedule.
class SliceTimer : public std::enable_shared_from_this<SliceTimer> {
    struct ConstructionKey {};

public:
    using Callback = std::function<bool(double tick)>;

    static std::shared_ptr<SliceTimer> create(Callback callback = nullptr);
    // A new slice timer, already started.
    static std::shared_ptr<SliceTimer> make(Callback callback);

    // A given callback replaces the old one; then the slice timer is scheduled
    // for the next pass unless it is already pending.
    SliceTimer& start(Callback callback = nullptr);
    // Takes the slice timer off the schedule in constant time; a later start
    // queues it behind the timers pending then.
    void stop();
    bool isRunning() const { return _pending; }

    // Number of slice timers pending, for tests and diagnostics.
    static std::size_t pendingCount();

    SliceTimer(ConstructionKey, Callback callback) : _callback(std::move(callback)) {}

private:
    static bool runPass(double tick);
    // Queues this slice timer for the current pass, or for the next one.
    void enqueue(bool nextPass);

    Callback _callback;
    bool _pending = false;
    unsigned _stops = 0;
    // The pass in which this slice timer last ran: a restart from inside that
    // pass waits for the next one, so a pass always ends.
    unsigned long _lastPass = 0;
    // Which of the schedule's entries is this timer's: entries left behind by
    // a stop, or by a stop and a restart, no longer match and are skipped.
    unsigned long _ticket = 0;
    // The schedule's hold on a pending slice timer; its queues keep only weak
    // references, so that a stop frees a timer that nobody else owns.
    std::shared_ptr<SliceTimer> _self;
};

}  // namespace hovrel
