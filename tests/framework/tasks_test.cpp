/*
 * Runs keyed, token and immediate tasks against a clock that the tests move with advance(), which
 * starts at 0. Recorded callbacks log their name with the loop's time into one list, so an
 * expectation checks which request ran and when. The keyed tests show that the first request under
 * a pending key wins, and the token tests that a newer token or a long idle time silences a
 * wrapper.
 */
#include "framework/task/latest_task.h"
#include "framework/task/unique_task.h"
#include "support/process_fixture.h"

#include <string>
#include <vector>

namespace hovrel {
namespace {

class TasksTest : public testing::ProcessTest {
protected:
    std::vector<std::string> calls;
    // The name is copied into the callback, but the time is read when the callback runs, so
    // "first@41" shows the run and not the request.
    UniqueTask::Callback record(const std::string& name) {
        return [this, name] { calls.push_back(name + "@" + std::to_string(loop().nowMs())); };
    }
};

TEST_F(TasksTest, UniqueTaskMergesRequestsUnderAPendingKey) {
    UniqueTask::make("refresh", record("first"));
    UniqueTask::make("refresh", record("second"));
    advance(41);
    EXPECT_EQ(calls, std::vector<std::string>{"first@41"});
    EXPECT_FALSE(UniqueTask::isPending("refresh"));

    // The run at 41 freed the key, so this request starts a wait of its own and ends at 41 + 41 =
    // 82.
    UniqueTask::make("refresh", record("third"));
    advance(41);
    EXPECT_EQ(calls, (std::vector<std::string>{"first@41", "third@82"}));
}

TEST_F(TasksTest, UniqueTaskKeysCompareTextsByValueAndObjectsByIdentity) {
    int a = 0, b = 0;
    UniqueTask::make(std::string("k"), record("text1"));
    // A literal and a std::string with the same text are one key, so this request is dropped; a
    // and b both hold 0 but count as two keys by their addresses.
    UniqueTask::make("k", record("text2"));
    UniqueTask::make(&a, record("objA"));
    UniqueTask::make(&b, record("objB"));
    advance(41);
    EXPECT_EQ(calls, (std::vector<std::string>{"text1@41", "objA@41", "objB@41"}));
}

TEST_F(TasksTest, UniqueTaskDelaySharesTheKeysAndStopCancels) {
    UniqueTask::delay("k", 1000, record("delayed"));
    // The pending delay keeps both its callback and its due time: this request neither replaces it
    // nor brings it forward to 41.
    UniqueTask::make("k", record("merged"));
    advance(999);
    EXPECT_TRUE(calls.empty());
    advance(1);
    EXPECT_EQ(calls, std::vector<std::string>{"delayed@1000"});

    UniqueTask::delay("k", 10, record("short"));  // raised to 41 ms
    advance(40);
    EXPECT_EQ(calls.size(), 1u);
    advance(1);
    EXPECT_EQ(calls.back(), "short@1041");

    UniqueTask::delay("gone", 500, record("never"));
    UniqueTask::make("gone2", record("never2"));
    UniqueTask::stop("gone");
    UniqueTask::stop("gone2");
    advance(1000);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TasksTest, UniqueTaskMadeAgainAfterAStopRunsOnlyTheNewTaskWhileTheTableGrows) {
    UniqueTask::make("k", record("stopped"));
    UniqueTask::stop("k");
    // The stopped task must neither run nor block this one, while the later "merged" request finds
    // this one pending and is dropped.
    UniqueTask::make("k", record("again"));
    // Enough keys for the pending table to grow past its first buckets.
    for (int i = 0; i < 200; ++i) UniqueTask::make("key_of_more_than_sixteen_" + std::to_string(i), [] {});
    UniqueTask::make("k", record("merged"));
    advance(41);
    EXPECT_EQ(calls, std::vector<std::string>{"again@41"});
    EXPECT_FALSE(UniqueTask::isPending("k"));
    EXPECT_FALSE(UniqueTask::isPending("key_of_more_than_sixteen_199"));
}

TEST_F(TasksTest, LatestTaskRunsOnlyWrappersOfTheLatestToken) {
    auto first = LatestTask::acquire("list");
    auto second = LatestTask::acquire("list");
    EXPECT_EQ(first.version, 1u);
    EXPECT_EQ(second.version, 2u);
    std::vector<int> seen;
    auto stale = LatestTask::make(first, [&](int v) { seen.push_back(v); });
    auto current = LatestTask::make(second, [&](int v) { seen.push_back(v * 10); });
    stale(1);
    current(2);
    EXPECT_EQ(seen, std::vector<int>{20});
}

TEST_F(TasksTest, LatestTaskForgetsAKey300000MsAfterItsLastUse) {
    auto token = LatestTask::acquire("list");
    int calls = 0;
    auto wrapper = LatestTask::make(token, [&] { ++calls; });
    advance(200000);
    wrapper();  // a call of a current wrapper keeps the key alive
    advance(299999);
    // This is 499999 ms after the token was acquired, so the call runs because the one at 200000
    // renewed the key.
    wrapper();
    EXPECT_EQ(calls, 2);
    advance(300000);
    wrapper();
    EXPECT_EQ(calls, 2);

    auto renewed = LatestTask::acquire("list");
    // Counting restarts at 1, the same number the old token carries, so the version alone cannot
    // tell the two apart.
    EXPECT_EQ(renewed.version, 1u);
    // A token from before the key was forgotten never matches the new entry.
    EXPECT_FALSE(LatestTask::isLatest(token));
    wrapper();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(LatestTask::isLatest(renewed));
}

TEST_F(TasksTest, DeliveryTaskCallsAtOnceWithItsOwnCopy) {
    std::vector<std::function<int()>> later;
    for (int i = 0; i < 3; ++i) DeliveryTask::make(i, [&](int v) { later.push_back([v] { return v; }); });
    // All three calls are in without any advance(), so none waited for the loop.
    ASSERT_EQ(later.size(), 3u);
    EXPECT_EQ(later[2](), 2);
}

}  // namespace
}  // namespace hovrel
