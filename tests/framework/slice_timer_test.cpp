/*
 * Exercises SliceTimer, which queues callbacks and runs them in passes on a shared loop timer,
 * against a loop whose clock moves only when a test calls advance. In these tests a pass comes 41
 * ms after the first start on an idle queue, then every 41 ms while slices stay pending. Callbacks
 * append to a log that is compared whole, so both order and timing are checked. The pending queue
 * is process-wide, so tests that leave a repeating slice running stop it themselves.
 */
#include "framework/misc/process_state.h"
#include "framework/timer/slice_timer.h"
#include "support/process_fixture.h"

#include <string>
#include <vector>

namespace hovrel {
namespace {

class SliceTimerTest : public testing::ProcessTest {
protected:
    std::vector<std::string> calls;
    // Entries carry the loop time, as in "a@41", so one comparison shows both which slice ran and
    // in which pass. The returned `again` decides whether the slice is queued for another pass.
    SliceTimer::Callback record(const std::string& name, bool again = false) {
        return [this, name, again](double tick) {
            EXPECT_EQ(tick, 1);
            calls.push_back(name + "@" + std::to_string(loop().nowMs()));
            return again;
        };
    }
};

TEST_F(SliceTimerTest, AStartedSliceRunsOnceAtTheNextPassEvenWhenStartedTwice) {
    auto slice = SliceTimer::create(record("a"));
    slice->start();
    slice->start();
    EXPECT_TRUE(slice->isRunning());
    advance(40);
    EXPECT_TRUE(calls.empty());
    advance(1);
    EXPECT_EQ(calls, std::vector<std::string>{"a@41"});
    EXPECT_FALSE(slice->isRunning());
    advance(500);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SliceTimerTest, ReturningTrueRunsAgainAtTheNextPassInReturnOrder) {
    int remaining = 2;
    auto a = SliceTimer::make([&](double) {
        calls.push_back("a@" + std::to_string(loop().nowMs()));
        // Starting from 2, the first run leaves 1 and returns true; the second leaves 0 and ends
        // the slice, while b repeats until stopped.
        return --remaining > 0;
    });
    auto b = SliceTimer::make(record("b", true));
    advance(82);
    EXPECT_EQ(calls, (std::vector<std::string>{"a@41", "b@41", "a@82", "b@82"}));
    b->stop();
    advance(41);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(SliceTimerTest, ASliceStartedDuringAPassRunsInThatSamePass) {
    auto later = SliceTimer::create(record("later"));
    auto first = SliceTimer::make([&](double) {
        calls.push_back("first@" + std::to_string(loop().nowMs()));
        later->start();
        return false;
    });
    advance(41);
    EXPECT_EQ(calls, (std::vector<std::string>{"first@41", "later@41"}));
}

TEST_F(SliceTimerTest, ARestartFromItsOwnCallbackWaitsForTheNextPassAndIsQueuedOnce) {
    std::shared_ptr<SliceTimer> self;
    // The lambda takes `self` by reference because it is assigned only after make returns; the
    // first run comes later, inside advance.
    self = SliceTimer::make([&](double) {
        calls.push_back("self@" + std::to_string(loop().nowMs()));
        self->start();
        return true;  // already pending again: must not be queued a second time
    });
    advance(41);
    EXPECT_EQ(calls, std::vector<std::string>{"self@41"});
    EXPECT_EQ(SliceTimer::pendingCount(), 1u);
    advance(41);
    EXPECT_EQ(calls, (std::vector<std::string>{"self@41", "self@82"}));
    // The callback restarts itself on each run, so it must leave the queue before the local it
    // refers to goes out of scope.
    self->stop();
}

TEST_F(SliceTimerTest, ACallbackThatStopsItselfAndReturnsTrueStaysStopped) {
    std::shared_ptr<SliceTimer> self;
    self = SliceTimer::make([&](double) {
        calls.push_back("x");
        self->stop();
        return true;
    });
    advance(200);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(self->isRunning());
}

TEST_F(SliceTimerTest, AStopAndRestartBeforeThePassRunsItOnceBehindTheSlicesPendingThen) {
    auto a = SliceTimer::make(record("a"));
    auto b = SliceTimer::make(record("b"));
    a->stop();
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(SliceTimer::pendingCount(), 1u);
    // Restarting puts a behind b, and the repeated stop and start must leave no second entry for
    // it.
    a->start();
    a->stop();
    a->start();
    EXPECT_EQ(SliceTimer::pendingCount(), 2u);
    advance(41);
    EXPECT_EQ(calls, (std::vector<std::string>{"b@41", "a@41"}));
    EXPECT_EQ(SliceTimer::pendingCount(), 0u);
    advance(41);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(loop().runningTimerCount(), 0u);
}

TEST_F(SliceTimerTest, AStopFreesAPendingSliceThatNobodyElseOwnsAndAResetStopsTheOthers) {
    std::weak_ptr<SliceTimer> unowned = SliceTimer::make(record("unowned"));
    ASSERT_FALSE(unowned.expired());
    // The temporary from lock() keeps the slice alive during stop() and releases the last
    // reference when the statement ends.
    unowned.lock()->stop();
    EXPECT_TRUE(unowned.expired());

    auto owned = SliceTimer::make(record("owned"));
    resetProcessState();
    EXPECT_FALSE(owned->isRunning());
    EXPECT_EQ(SliceTimer::pendingCount(), 0u);
    advance(100);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SliceTimerTest, TheSharedTimerStopsWhenIdleAndTheNextStartWaitsAFullFrame) {
    SliceTimer::make(record("a"));
    advance(41);
    EXPECT_EQ(loop().runningTimerCount(), 0u);
    advance(1000);
    SliceTimer::make(record("b"));
    advance(40);
    EXPECT_EQ(calls.size(), 1u);
    advance(1);
    // The idle clock stands at 1041 when b starts, so a full 41 ms wait gives 1082.
    EXPECT_EQ(calls.back(), "b@1082");
}

}  // namespace
}  // namespace hovrel
