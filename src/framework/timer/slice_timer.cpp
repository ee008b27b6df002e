#include "framework/timer/slice_timer.h"

#include "framework/misc/guarded_call.h"
#include "framework/misc/process_state.h"
#include "framework/timer/game_timer.h"

#include <algorithm>
#include <deque>

namespace hovrel {
namespace {
struct Schedule {
    std::deque<std::shared_ptr<SliceTimer>> handlers;
    std::deque<std::shared_ptr<SliceTimer>> nexts;
    std::unique_ptr<GameTimer> timer;
    bool inPass = false;
    unsigned long pass = 0;
};

Schedule& schedule() {
    static Schedule instance;
    static const bool registered = [] {
        registerProcessStateReset([] { instance = Schedule{}; });
        return true;
    }();
    (void)registered;
    return instance;
}
}  // namespace

std::shared_ptr<SliceTimer> SliceTimer::create(Callback callback) {
    return std::shared_ptr<SliceTimer>(new SliceTimer(std::move(callback)));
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
    _pending = true;
    if (s.inPass && _lastPass == s.pass) {
        s.nexts.push_back(shared_from_this());
    } else {
        s.handlers.push_back(shared_from_this());
    }
    if (!s.timer) s.timer = std::make_unique<GameTimer>(0, &SliceTimer::runPass);
    if (!s.timer->isRunning()) s.timer->start();
    return *this;
}

void SliceTimer::stop() {
    ++_stops;
    if (!_pending) return;
    _pending = false;
    auto& s = schedule();
    auto self = this;
    auto same = [self](const std::shared_ptr<SliceTimer>& t) { return t.get() == self; };
    std::erase_if(s.handlers, same);
    std::erase_if(s.nexts, same);
}

std::size_t SliceTimer::pendingCount() { return schedule().handlers.size() + schedule().nexts.size(); }

bool SliceTimer::runPass(double tick) {
    auto& s = schedule();
    s.inPass = true;
    ++s.pass;
    while (!s.handlers.empty()) {
        auto timer = s.handlers.front();
        s.handlers.pop_front();
        timer->_pending = false;
        timer->_lastPass = s.pass;
        const unsigned stopsBefore = timer->_stops;
        bool again = false;
        if (timer->_callback) guardedCall([&] { again = timer->_callback(tick); });
        if (again && !timer->_pending && timer->_stops == stopsBefore) {
            timer->_pending = true;
            s.nexts.push_back(timer);
        }
    }
    s.handlers.swap(s.nexts);
    s.nexts.clear();
    s.inPass = false;
    return !s.handlers.empty();
}

}  // namespace hovrel
