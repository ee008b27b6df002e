#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace rt {

// The repeating millisecond timer that the platform gives. It notifies once per
// expiry (never a burst to catch up) and repeats until stopped; starting it
// while it runs restarts its countdown.
class Timer {
public:
    virtual ~Timer() = default;

    virtual void setDelay(double ms) = 0;
    virtual double delay() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;
    // Called at each expiry. The timer may be stopped, restarted or destroyed
    // from inside the callback.
    virtual void setCallback(std::function<void()> callback) = 0;
};

// Text and stack (where known) of an error that escaped a handler.
struct UncaughtError {
    std::string message;
    std::exception_ptr exception;
};

// The application's one event loop: clocks, timers, deferral to the next turn,
// and the hook that receives errors escaping a handler (after which the loop
// goes on).
class Loop {
public:
    using ErrorHook = std::function<void(const UncaughtError&)>;

    virtual ~Loop() = default;

    // Milliseconds of a monotonic clock.
    virtual std::int64_t nowMs() const = 0;
    // Milliseconds since the Unix epoch.
    virtual std::int64_t wallClockMs() const = 0;
    virtual std::unique_ptr<Timer> createTimer() = 0;
    // Runs `task` on the next turn of the loop.
    virtual void defer(std::function<void()> task) = 0;

    void setErrorHook(ErrorHook hook);
    // Runs `handler`; an exception escaping it goes to the error hook (or to
    // the debug output when no hook is installed) instead of going further.
    void runGuarded(const std::function<void()>& handler);

    // The loop in use. Set by the backend at start and by each test fixture.
    static Loop& current();
    static bool hasCurrent();
    static void setCurrent(Loop* loop);

private:
    ErrorHook _errorHook;
};

}  // namespace rt
