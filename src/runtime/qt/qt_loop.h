#pragma once

#include "runtime/loop.h"

#include <QElapsedTimer>

namespace rt::qt {

// The loop of the application: Qt's event loop, its timers and clocks.
class QtLoop final : public Loop {
public:
    QtLoop();

    std::int64_t nowMs() const override;
    std::int64_t wallClockMs() const override;
    std::unique_ptr<Timer> createTimer() override;
    void defer(std::function<void()> task) override;

private:
    QElapsedTimer _clock;
};

}  // namespace rt::qt
