#include "framework/timer/game_timer.h"
#include "support/process_fixture.h"

#include <vector>

namespace hovrel {
namespace {

class GameTimerTest : public testing::ProcessTest {
protected:
    std::vector<std::int64_t> ticks;
    GameTimer::Callback recordTicks(bool keep = true) {
        return [this, keep](double tick) {
            EXPECT_EQ(tick, 1);
            ticks.push_back(loop().nowMs());
            return keep;
        };
    }
};

TEST_F(GameTimerTest, IntervalsBelowTheFrameTimeAreRaisedTo41) {
    GameTimer timer(33, recordTicks());
    timer.start();
    EXPECT_EQ(timer.interval(), 41);
    advance(123);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{41, 82, 123}));
}

TEST_F(GameTimerTest, FirstTickComesOneIntervalAfterStart) {
    GameTimer timer(5000, recordTicks());
    timer.start();
    advance(4999);
    EXPECT_TRUE(ticks.empty());
    advance(1);
    EXPECT_EQ(ticks, std::vector<std::int64_t>{5000});
}

TEST_F(GameTimerTest, StartOnARunningTimerPostponesItsNextTick) {
    GameTimer timer(100, recordTicks());
    timer.start();
    advance(60);
    timer.start();
    advance(60);
    EXPECT_TRUE(ticks.empty());
    advance(40);
    EXPECT_EQ(ticks, std::vector<std::int64_t>{160});

    timer.stop();
    timer.start();
    advance(99);
    EXPECT_EQ(ticks.size(), 1u);
    advance(1);
    EXPECT_EQ(ticks.back(), 260);
}

TEST_F(GameTimerTest, ACallbackReturningFalseStopsTheTimerUntilTheNextStart) {
    GameTimer timer(100, recordTicks(false));
    timer.start();
    advance(500);
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_FALSE(timer.isRunning());
    timer.start();
    advance(100);
    EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(GameTimerTest, ACallbackThatStopsItsTimerAndReturnsTrueStaysStopped) {
    GameTimer* self = nullptr;
    int calls = 0;
    GameTimer timer(100, [&](double) {
        ++calls;
        self->stop();
        return true;
    });
    self = &timer;
    timer.start();
    advance(1000);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer.isRunning());
}

TEST_F(GameTimerTest, ATimerWithoutCallbackStopsAtItsFirstTick) {
    GameTimer timer(100, nullptr);
    timer.start();
    advance(100);
    EXPECT_FALSE(timer.isRunning());
}

}  // namespace
}  // namespace hovrel
