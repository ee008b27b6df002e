#pragma once

#include <functional>
#include <memory>

namespace rt {
class Timer;
}

namespace hovrel {

// A repeating millisecond timer whose callback decides at each tick whether it
// keeps running. Intervals below FRAME_TIME are raised to it.
class GameTimer {
public:
    using Callback = std::function<bool(double tick)>;

    static constexpr double FRAME_TIME = 41;
    static constexpr double DELAY_SEC = 1000;
    static constexpr double DELAY_MIN = 60000;
    static constexpr double DELAY_HOUR = 3600000;
    static constexpr double DELAY_DAY = 86400000;

    GameTimer(double interval, Callback callback);
    ~GameTimer();
    GameTimer(const GameTimer&) = delete;
    GameTimer& operator=(const GameTimer&) = delete;

    // Starts or restarts the countdown; a non-zero `interval` replaces the
    // timer's interval.
    GameTimer& start(double startTime = 0, double interval = 0);
    void stop();
    bool isRunning() const;

    double interval() const { return _interval; }
    void setCallback(Callback callback) { _callback = std::move(callback); }

    static double currentTick() { return _currentTick; }
    static void slice(double tick) { _currentTick = tick; }

private:
    void onExpiry();

    static inline double _currentTick = 1;

    double _interval;
    Callback _callback;
    std::unique_ptr<rt::Timer> _timer;
    // Counts stops, so that a tick can tell whether its callback stopped the timer.
    unsigned _stops = 0;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace hovrel
