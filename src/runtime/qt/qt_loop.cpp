/*
 * Implements the runtime's loop on Qt's event loop. Timer callbacks and deferred tasks both run
 * through runGuarded, so neither is called directly from Qt. Elapsed time comes from a clock
 * started in the constructor, separate from the wall clock.
 */
#include "runtime/qt/qt_loop.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace rt::qt {
namespace {

class QtTimer final : public Timer {
public:
    explicit QtTimer(QtLoop& loop) : _loop(loop), _timer(new QTimer) {
        _timer->setTimerType(Qt::PreciseTimer);
        // The connection has no receiver object that would end it, and the lambda captures this,
        // so the destructor has to disconnect it.
        QObject::connect(_timer, &QTimer::timeout, [this] { fire(); });
    }
    ~QtTimer() override {
        _timer->stop();
        // The timer may be destroyed from inside its own notification.
        _timer->disconnect();
        _timer->deleteLater();
    }

    void setDelay(double ms) override {
        _delay = ms;
        // Rounded up so that the timer is not set shorter than asked: 16.2 becomes 17, and a
        // negative delay becomes 0. delay() still returns the value as given.
        _timer->setInterval(static_cast<int>(std::ceil(ms < 0 ? 0 : ms)));
    }
    double delay() const override { return _delay; }
    void start() override { _timer->start(); }
    void stop() override { _timer->stop(); }
    bool running() const override { return _timer->isActive(); }
    void setCallback(std::function<void()> callback) override { _callback = std::move(callback); }

private:
    void fire() {
        // Runs a copy, because the callback may replace itself through setCallback or destroy this
        // timer while it runs.
        auto callback = _callback;
        if (callback) _loop.runGuarded(callback);
    }

    // A reference only: the loop must outlive the timers it made.
    QtLoop& _loop;
    QTimer* _timer;
    double _delay = 0;
    std::function<void()> _callback;
};

}  // namespace

QtLoop::QtLoop() { _clock.start(); }

std::int64_t QtLoop::nowMs() const { return _clock.elapsed(); }

std::int64_t QtLoop::wallClockMs() const { return QDateTime::currentMSecsSinceEpoch(); }

std::unique_ptr<Timer> QtLoop::createTimer() { return std::make_unique<QtTimer>(*this); }

void QtLoop::defer(std::function<void()> task) {
    // With the application as context, the task runs on its thread, and is dropped if the
    // application goes first.
    QTimer::singleShot(0, QCoreApplication::instance(), [this, task = std::move(task)] { runGuarded(task); });
}

}  // namespace rt::qt
