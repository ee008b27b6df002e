/*
 * Simulates time for timers and deferred tasks, so tests decide when each callback runs. Timers
 * and the loop share one scheduler: starting a timer stamps its state with a due time and a
 * sequence number, and advance() repeatedly picks the earliest due state, moves the clock to it
 * and runs its callback. Deferred tasks run before the first timer and after each firing. The
 * scheduler holds timer states weakly, so destroying a timer removes it from the schedule.
 */
#include "support/virtual_loop.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rt::testing {

// A timer's schedule, shared by the timer and the scheduler's list.
struct TimerState {
    double delay = 0;
    bool running = false;
    std::int64_t due = 0;
    std::uint64_t order = 0;
    std::function<void()> callback;
};

struct VirtualLoop::Scheduler {
    std::int64_t now = 0;
    std::int64_t wallOffset = 1'700'000'000'000;
    std::uint64_t nextOrder = 0;
    std::vector<std::weak_ptr<TimerState>> timers;
    std::deque<std::function<void()>> deferred;

    // Rounds up to whole milliseconds, at least 1: 2.1 gives 3 and 0 gives 1. The minimum makes a
    // repeating timer's due time move forward, so the loop in advance() can pass its target.
    static std::int64_t effectiveDelay(double delay) {
        const double rounded = std::ceil(delay);
        return rounded < 1 ? 1 : static_cast<std::int64_t>(rounded);
    }

    void schedule(TimerState& state) {
        state.due = now + effectiveDelay(state.delay);
        state.order = nextOrder++;
    }

    std::shared_ptr<TimerState> nextDue(std::int64_t limit) {
        std::shared_ptr<TimerState> best;
        std::erase_if(timers, [](const std::weak_ptr<TimerState>& t) { return t.expired(); });
        for (const auto& weak : timers) {
            auto state = weak.lock();
            if (!state || !state->running || state->due > limit) continue;
            if (!best || state->due < best->due || (state->due == best->due && state->order < best->order)) {
                best = state;
            }
        }
        return best;
    }
};

namespace {
class VirtualTimer final : public Timer {
public:
    explicit VirtualTimer(std::weak_ptr<VirtualLoop::Scheduler> scheduler)
        : _scheduler(std::move(scheduler)), _state(std::make_shared<TimerState>()) {
        if (auto s = _scheduler.lock()) s->timers.push_back(_state);
    }
    // advance() may still hold the state when a callback destroys its timer; clearing the flag
    // keeps it out of runningTimerCount().
    ~VirtualTimer() override { _state->running = false; }

    // Leaves a due time already set alone; the new delay counts from the next start or firing.
    void setDelay(double ms) override { _state->delay = ms; }
    double delay() const override { return _state->delay; }
    void start() override {
        auto scheduler = _scheduler.lock();
        if (!scheduler) return;
        _state->running = true;
        scheduler->schedule(*_state);
    }
    void stop() override { _state->running = false; }
    bool running() const override { return _state->running; }
    void setCallback(std::function<void()> callback) override { _state->callback = std::move(callback); }

private:
    std::weak_ptr<VirtualLoop::Scheduler> _scheduler;
    std::shared_ptr<TimerState> _state;
};

constexpr int kMaxDeferredPerTurn = 1'000'000;
}  // namespace

VirtualLoop::VirtualLoop() : _scheduler(std::make_shared<Scheduler>()) {}
VirtualLoop::~VirtualLoop() = default;

std::int64_t VirtualLoop::nowMs() const { return _scheduler->now; }
std::int64_t VirtualLoop::wallClockMs() const { return _scheduler->wallOffset + _scheduler->now; }
// Stores an offset, so wall time keeps moving with the clock: setting 10000 at now = 500 stores
// 9500, and at 600 the wall clock reads 10100.
void VirtualLoop::setWallClockMs(std::int64_t ms) { _scheduler->wallOffset = ms - _scheduler->now; }

std::unique_ptr<Timer> VirtualLoop::createTimer() { return std::make_unique<VirtualTimer>(_scheduler); }

void VirtualLoop::defer(std::function<void()> task) { _scheduler->deferred.push_back(std::move(task)); }

std::size_t VirtualLoop::runningTimerCount() const {
    return static_cast<std::size_t>(std::count_if(_scheduler->timers.begin(), _scheduler->timers.end(), [](const auto& weak) {
        auto state = weak.lock();
        return state && state->running;
    }));
}

void VirtualLoop::advance(std::int64_t ms) {
    if (ms < 0) throw std::invalid_argument("VirtualLoop::advance: negative time");
    auto scheduler = _scheduler;  // keeps the schedule alive while handlers run
    const std::int64_t target = scheduler->now + ms;
    auto runDeferred = [&] {
        // The cap ends a turn whose tasks keep deferring more; the remainder stays queued.
        for (int n = 0; n < kMaxDeferredPerTurn && !scheduler->deferred.empty(); ++n) {
            auto task = std::move(scheduler->deferred.front());
            scheduler->deferred.pop_front();
            if (task) runGuarded(task);
        }
    };
    runDeferred();
    while (auto state = scheduler->nextDue(target)) {
        scheduler->now = state->due;
        // Rescheduling precedes the callback so that a stop() or start() made inside it prevails.
        // With delay 10, advance(25) from 0 fires at 10 and 20, leaving 30 due.
        scheduler->schedule(*state);  // the next expiry of a repeating timer
        // A copy, since the handler may replace its own callback while running.
        auto callback = state->callback;
        if (callback) runGuarded(callback);
        runDeferred();
    }
    scheduler->now = target;
}

ScopedVirtualLoop::ScopedVirtualLoop() : _previous(Loop::hasCurrent() ? &Loop::current() : nullptr) {
    Loop::setCurrent(&_loop);
}

// Runs before _loop is destroyed, so the current loop does not dangle.
ScopedVirtualLoop::~ScopedVirtualLoop() { Loop::setCurrent(_previous); }

}  // namespace rt::testing
