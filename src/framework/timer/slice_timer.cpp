#include "framework/timer/slice_timer.h"

#include "framework/misc/guarded_call.h"
#include "framework/misc/process_state.h"
#include "framework/timer/game_timer.h"

#include <deque>

namespace hovrel {
namespace {
struct Entry {
    std::weak_ptr<SliceTimer> timer;
    unsigned long ticket = 0;
};

struct Schedule {
    std::deque<Entry> handlers;
    std::deque<Entry> nexts;
    std::unique_ptr<GameTimer> timer;
    bool inPass = false;
    unsigned long pass = 0;
    unsigned long tickets = 0;
    std::size_t pending = 0;
};

// Stops every slice timer still pending, so that none stays marked as
// pending or holds itself, then starts an empty schedule.
void clear(Schedule& schedule) {
    for (auto* queue : {&schedule.handlers, &schedule.nexts}) {
        const std::deque<Entry> entries = std::move(*queue);
        for (const Entry& entry : entries) {
            if (auto timer = entry.timer.lock()) timer->stop();
        }
    }
    schedule = Schedule{};
}

Schedule& schedule() {
    static Schedule instance;
    static const bool registered = [] {
        registerProcessStateReset([] { clear(instance); });
        return true;
    }();
    (void)registered;
    return instance;
}
}  // namespace

std::shared_ptr<SliceTimer> SliceTimer::create(Callback callback) {
    return std::make_shared<SliceTimer>(ConstructionKey{}, std::move(callback));
}

std::shared_ptr<SliceTimer> SliceTimer::make(Callback callback) {
    auto timer = create(std::move(callback));
    timer->start();
    return timer;
}

SliceTimer& SliceTimer::start(Callback callback) {
    if (callback) _callback = std::move(callback);
    if (_pending) return *this;
    auto& s = schedule();
    // The shared timer first: a pass with nothing pending just stops it.
    if (!s.timer) s.timer = std::make_unique<GameTimer>(0, &SliceTimer::runPass);
    if (!s.timer->isRunning()) s.timer->start();
    enqueue(s.inPass && _lastPass == s.pass);
    return *this;
}

void SliceTimer::enqueue(bool nextPass) {
    auto& s = schedule();
    auto self = shared_from_this();
    // Queued first, so that a failed allocation leaves the timer as it was.
    (nextPass ? s.nexts : s.handlers).push_back(Entry{self, s.tickets + 1});
    _ticket = ++s.tickets;
    _pending = true;
    ++s.pending;
    _self = std::move(self);
}

void SliceTimer::stop() {
    ++_stops;
    if (!_pending) return;
    _pending = false;
    --schedule().pending;
    // Its entry stays queued until its pass skips it; the hold goes now, and
    // with it this object when nobody else owns it.
    const auto hold = std::move(_self);
}

std::size_t SliceTimer::pendingCount() { return schedule().pending; }

bool SliceTimer::runPass(double tick) {
    auto& s = schedule();
    s.inPass = true;
    ++s.pass;
    while (!s.handlers.empty()) {
        const Entry entry = std::move(s.handlers.front());
        s.handlers.pop_front();
        const auto timer = entry.timer.lock();
        if (!timer || !timer->_pending || timer->_ticket != entry.ticket) continue;
        timer->_pending = false;
        --s.pending;
        timer->_self.reset();
        timer->_lastPass = s.pass;
        const unsigned stopsBefore = timer->_stops;
        bool again = false;
        if (timer->_callback) guardedCall([&] { again = timer->_callback(tick); });
        if (again && !timer->_pending && timer->_stops == stopsBefore) timer->enqueue(true);
    }
    s.handlers.swap(s.nexts);
    s.nexts.clear();
    // Only entries left behind by stops remain when nothing is pending.
    if (s.pending == 0) s.handlers.clear();
    s.inPass = false;
    return s.pending > 0;
}

}  // namespace hovrel
