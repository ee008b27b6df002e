#pragma once

#include "runtime/loop.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace rt::testing {

// A loop whose time moves only when a test advances it. Due timers fire in time
// order, first-in first-out at equal times; deferred tasks run at each turn.
// Nothing sleeps.
class VirtualLoop final : public Loop {
public:
    VirtualLoop();
    ~VirtualLoop() override;

    std::int64_t nowMs() const override;
    std::int64_t wallClockMs() const override;
    std::unique_ptr<Timer> createTimer() override;
    void defer(std::function<void()> task) override;

    // Moves time forward by `ms`, firing every timer that falls due on the way
    // and running deferred tasks after each firing.
    void advance(std::int64_t ms);
    // Runs deferred tasks and the timers due now, without moving time.
    void runPending() { advance(0); }
    void setWallClockMs(std::int64_t ms);
    // Number of timers currently running.
    std::size_t runningTimerCount() const;

    struct Scheduler;

private:
    std::shared_ptr<Scheduler> _scheduler;
};

// Installs a fresh VirtualLoop as the current loop for its lifetime.
class ScopedVirtualLoop {
public:
    ScopedVirtualLoop();
    ~ScopedVirtualLoop();
    ScopedVirtualLoop(const ScopedVirtualLoop&) = delete;
    ScopedVirtualLoop& operator=(const ScopedVirtualLoop&) = delete;

    VirtualLoop& loop() { return _loop; }
    VirtualLoop* operator->() { return &_loop; }

private:
    VirtualLoop _loop;
    Loop* _previous;
};

}  // namespace rt::testing
