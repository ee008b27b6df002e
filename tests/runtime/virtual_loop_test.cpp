/*
 * Checks the loop with a virtual clock that other tests run on: which timers fire while advance()
 * moves the time, in what order, and how deferred tasks and exceptions are handled. A timer gets
 * its delay and callback before start() and then repeats, so a callback that should fire once
 * stops or destroys its own timer. Callbacks record nowMs() to show the time at which they run.
 */
#include "support/virtual_loop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using rt::testing::VirtualLoop;

TEST(VirtualLoop, FiresDueTimersInTimeOrderAndFifoAtEqualTimes) {
    VirtualLoop loop;
    std::vector<std::string> fired;
    auto late = loop.createTimer();
    auto firstAt100 = loop.createTimer();
    auto secondAt100 = loop.createTimer();
    late->setDelay(150);
    firstAt100->setDelay(100);
    secondAt100->setDelay(100);
    late->setCallback([&] { fired.push_back("late@" + std::to_string(loop.nowMs())); late->stop(); });
    firstAt100->setCallback([&] { fired.push_back("first@" + std::to_string(loop.nowMs())); firstAt100->stop(); });
    secondAt100->setCallback([&] { fired.push_back("second@" + std::to_string(loop.nowMs())); secondAt100->stop(); });
    // Started first but due last, so the order below comes from the due times. The two timers at
    // 100 fire in the order they were started.
    late->start();
    firstAt100->start();
    secondAt100->start();

    loop.advance(99);
    EXPECT_TRUE(fired.empty());
    // One step from 99 to 199 passes both due times. Each callback sees its own due time as now,
    // not the end of the step.
    loop.advance(100);
    EXPECT_EQ(fired, (std::vector<std::string>{"first@100", "second@100", "late@150"}));
    EXPECT_EQ(loop.nowMs(), 199);
}

TEST(VirtualLoop, RepeatsOncePerExpiryAndRestartPostponesTheCountdown) {
    VirtualLoop loop;
    std::vector<std::int64_t> ticks;
    auto timer = loop.createTimer();
    timer->setDelay(100);
    timer->setCallback([&] { ticks.push_back(loop.nowMs()); });
    timer->start();
    loop.advance(250);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 200}));

    timer->start();  // at 250: the next expiry is at 350, not 300
    loop.advance(99);
    EXPECT_EQ(ticks.size(), 2u);
    // Completes 250 + 100 = 350; the 99 ms before it passed the old expiry at 300 without a tick.
    loop.advance(1);
    EXPECT_EQ(ticks.back(), 350);
    timer->stop();
    EXPECT_FALSE(timer->running());
    loop.advance(1000);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST(VirtualLoop, DeferredTasksRunAtTheNextTurn) {
    VirtualLoop loop;
    std::vector<int> order;
    loop.defer([&] {
        order.push_back(1);
        loop.defer([&] { order.push_back(3); });
    });
    order.push_back(0);
    EXPECT_EQ(order, std::vector<int>{0});
    // A task deferred by a running task is run by the same call, so 3 follows 1 without a second
    // runPending().
    loop.runPending();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 3}));
}

TEST(VirtualLoop, AnExceptionEscapingAHandlerGoesToTheHookAndTheLoopGoesOn) {
    VirtualLoop loop;
    std::vector<std::string> errors;
    loop.setErrorHook([&](const rt::UncaughtError& error) { errors.push_back(error.message); });
    int ticks = 0;
    auto timer = loop.createTimer();
    timer->setDelay(10);
    // The exception does not stop the timer: it expires at 10, 20 and 30, and each time the hook
    // gets one error.
    timer->setCallback([&] {
        ++ticks;
        throw std::runtime_error("boom");
    });
    timer->start();
    loop.advance(30);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(errors, (std::vector<std::string>{"boom", "boom", "boom"}));
}

TEST(VirtualLoop, ATimerMayDestroyItselfInItsCallback) {
    VirtualLoop loop;
    auto timer = loop.createTimer();
    int ticks = 0;
    timer->setDelay(10);
    timer->setCallback([&] {
        ++ticks;
        // Releases the timer while its callback is still running. Of the ten expiries that fit
        // into 100 ms only the first happens, and no running timer stays counted.
        timer.reset();
    });
    timer->start();
    loop.advance(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(loop.runningTimerCount(), 0u);
}
