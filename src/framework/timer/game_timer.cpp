/*
 * Repeats a callback on a runtime timer, measuring time by a shared tick that slice() sets.
 * start() works out the first delay, and onExpiry() then lets the callback's answer end or
 * continue the repetition.
 */
#include "framework/timer/game_timer.h"

#include "runtime/loop.h"

namespace hovrel {

GameTimer::GameTimer(double interval, Callback callback) : _interval(interval), _callback(std::move(callback)) {}

GameTimer::~GameTimer() = default;

GameTimer& GameTimer::start(double startTime, double interval) {
    if (startTime == 0) startTime = _currentTick;
    if (interval != 0) _interval = interval;
    if (_interval < FRAME_TIME) _interval = FRAME_TIME;
    while (startTime + _interval < _currentTick) startTime += _interval;
    // At tick 1000 with start 900 and interval 41, the start moves on to 982, so the first delay
    // is 23 ms and the original rhythm is kept.
    const double firstDelay = startTime + _interval - _currentTick;

    if (!_timer) {
        _timer = rt::Loop::current().createTimer();
        _timer->setCallback([this] { onExpiry(); });
    }
    _timer->stop();
    _timer->setDelay(firstDelay);
    _timer->start();
    return *this;
}

void GameTimer::stop() {
    ++_stops;
    if (_timer) _timer->stop();
}

bool GameTimer::isRunning() const { return _timer && _timer->running(); }

void GameTimer::onExpiry() {
    if (!_callback) {
        stop();
        return;
    }
    std::weak_ptr<char> alive = _alive;
    const unsigned stopsBefore = _stops;
    const Callback callback = _callback;  // the callback may destroy this timer
    const bool keepRunning = callback(_currentTick);
    if (alive.expired()) return;  // the callback destroyed this timer
    if (!keepRunning) {
        stop();
        return;
    }
    if (_stops != stopsBefore) return;  // stopped (and maybe restarted) by the callback
    // The first delay may differ from the interval, so later expiries switch to the full one.
    if (_timer->delay() != _interval) _timer->setDelay(_interval);
}

}  // namespace hovrel
