/*
 * Subscribes callbacks to message names and checks which are called, and in what order, when a
 * message is published. publish() runs synchronously: the listeners for that name have been called
 * by the time it returns, so the tests inspect their local records right after it. A subscription
 * is identified by the callback object from makeMessageCallback(), which is why callbacks are held
 * in variables for a later uninstall() or a repeated install().
 */
#include "framework/subscribe/publisher.h"
#include "support/process_fixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace hovrel {
namespace {

class PublisherTest : public testing::ProcessTest {};

TEST_F(PublisherTest, DeliversInSubscriptionOrderAndKeepsOneSubscriptionPerCallback) {
    std::vector<std::string> calls;
    // The context is dereferenced, so a message that reaches this callback has to carry a
    // std::string.
    auto first = makeMessageCallback([&](const GameMessage& m) { calls.push_back("first:" + *m.ctxAs<std::string>()); });
    auto second = makeMessageCallback([&](const GameMessage&) { calls.push_back("second"); });
    Publisher::install("event_type_a", first);
    Publisher::install("event_type_a", second);
    Publisher::install("event_type_a", first);  // already subscribed: keeps its old place
    // A null callback adds no subscription: the delivery below makes two calls.
    Publisher::install("event_type_a", nullptr);

    Publisher::publish(GameMessage("event_type_a", std::string("x")));
    EXPECT_EQ(calls, (std::vector<std::string>{"first:x", "second"}));

    Publisher::uninstall("event_type_a", first);
    calls.clear();
    Publisher::publish(GameMessage("event_type_a", std::string("y")));
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));

    Publisher::publish(GameMessage("event_type_other"));
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(PublisherTest, MultiInstallSubscribesToEveryName) {
    int count = 0;
    auto cb = makeMessageCallback([&](const GameMessage&) { ++count; });
    Publisher::multiInstall({"event_type_a", "event_type_b"}, cb);
    Publisher::publish(GameMessage("event_type_a"));
    Publisher::publish(GameMessage("event_type_b"));
    EXPECT_EQ(count, 2);
}

TEST_F(PublisherTest, ChangesDuringADeliveryApplyToLaterDeliveriesOnly) {
    std::vector<std::string> calls;
    MessageCallback late;
    MessageCallback victim = makeMessageCallback([&](const GameMessage&) { calls.push_back("victim"); });
    late = makeMessageCallback([&](const GameMessage&) { calls.push_back("late"); });
    auto changer = makeMessageCallback([&](const GameMessage&) {
        calls.push_back("changer");
        // The removal counts at once: the victim stands next in line in the running delivery, yet
        // is not called. The addition waits, so late is first called by the second publish.
        Publisher::uninstall("event_type_a", victim);
        Publisher::install("event_type_a", late);
    });
    Publisher::install("event_type_a", changer);
    Publisher::install("event_type_a", victim);

    Publisher::publish(GameMessage("event_type_a"));
    EXPECT_EQ(calls, (std::vector<std::string>{"changer"}));
    calls.clear();
    // The changer runs again here; removing the absent victim and adding late a second time change
    // nothing.
    Publisher::publish(GameMessage("event_type_a"));
    EXPECT_EQ(calls, (std::vector<std::string>{"changer", "late"}));
}

TEST_F(PublisherTest, AFailingListenerGoesToTheErrorHookAndOthersStillReceive) {
    std::vector<std::string> errors;
    loop().setErrorHook([&](const rt::UncaughtError& e) { errors.push_back(e.message); });
    bool secondCalled = false;
    // The failing callback is installed first, so the second is reached only if the exception is
    // caught around the single call rather than around the whole delivery.
    auto failing = makeMessageCallback([](const GameMessage&) { throw std::runtime_error("listener failed"); });
    auto second = makeMessageCallback([&](const GameMessage&) { secondCalled = true; });
    Publisher::install("event_type_a", failing);
    Publisher::install("event_type_a", second);

    Publisher::publish(GameMessage("event_type_a"));
    EXPECT_TRUE(secondCalled);
    EXPECT_EQ(errors, std::vector<std::string>{"listener failed"});
}

TEST_F(PublisherTest, PublishingInsideADeliveryIsDeliveredAtOnce) {
    std::vector<std::string> calls;
    auto inner = makeMessageCallback([&](const GameMessage&) { calls.push_back("inner"); });
    auto outer = makeMessageCallback([&](const GameMessage&) {
        calls.push_back("outer-begin");
        // Nothing is queued: the inner listener finishes before this call returns.
        Publisher::publish(GameMessage("event_type_inner"));
        calls.push_back("outer-end");
    });
    Publisher::install("event_type_inner", inner);
    Publisher::install("event_type_outer", outer);
    Publisher::publish(GameMessage("event_type_outer"));
    EXPECT_EQ(calls, (std::vector<std::string>{"outer-begin", "inner", "outer-end"}));
}

}  // namespace
}  // namespace hovrel
