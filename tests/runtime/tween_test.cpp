/*
 * Checks the easing curves and the tweens that move a sprite's properties over virtual time. A
 * test starts tweens on the fixture's node, moves the loop on with advance(), and then reads the
 * node and what the completion callbacks recorded. Tweens on one node meet property by property: a
 * newer one takes over what it names, and a tween left with nothing to move ends without its
 * completion. The loop works in frames, so a tween completes on the first frame at or after its
 * duration.
 */
#include "runtime/display/sprite.h"
#include "runtime/tween/tween.h"
#include "support/process_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace rt;

class Tweens : public hovrel::testing::ProcessTest {
protected:
    std::shared_ptr<Sprite> node = std::make_shared<Sprite>();
};

TEST(Easing, CurvesStartAtZeroEndAtOneAndBackOvershoots) {
    for (Easing easing : {Easing::Linear, Easing::BackIn, Easing::BackOut, Easing::QuintOut}) {
        EXPECT_NEAR(ease(easing, 0), 0, 1e-12);
        EXPECT_NEAR(ease(easing, 1), 1, 1e-12);
    }
    EXPECT_DOUBLE_EQ(ease(Easing::Linear, 0.25), 0.25);
    // One minus the fifth power of the time left: 1 − 0.5^5 = 1 − 0.03125.
    EXPECT_NEAR(ease(Easing::QuintOut, 0.5), 0.96875, 1e-12);
    // The two back curves mirror each other: BackIn dips as far below 0 as BackOut rises above 1,
    // here by 0.0876975.
    EXPECT_NEAR(ease(Easing::BackIn, 0.5), -0.0876975, 1e-7);
    EXPECT_NEAR(ease(Easing::BackOut, 0.5), 1.0876975, 1e-7);
}

TEST_F(Tweens, AFadeFollowsItsEasingOnTheLoopsFramesAndCompletesOnce) {
    node->setAlpha(0.1);
    int completions = 0;
    double highest = 0;
    Tween::to(node, {{TweenProperty::Alpha, 1}}, 300, Easing::BackOut, [&] { ++completions; });
    // 18 frames of 16 ms reach 288 ms, just short of the 300, so the completion must not have run
    // yet.
    for (int frame = 0; frame < 18; ++frame) {
        advance(16);
        highest = std::max(highest, node->alpha());
    }
    EXPECT_GT(highest, 1.0) << "back easing overshoots, and the alpha is kept as set";
    EXPECT_EQ(completions, 0);
    advance(16);  // 304 ms
    EXPECT_DOUBLE_EQ(node->alpha(), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(node->tweens().empty());
    EXPECT_EQ(loop().runningTimerCount(), 0u) << "no frames run while nothing tweens";
    advance(1000);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ANewTweenOnAPropertyReplacesTheRunningOneWhoseCompletionNeverRuns) {
    node->setAlpha(1);
    std::vector<std::string> completed;
    auto fadeOut = Tween::to(node, {{TweenProperty::Alpha, 0.1}}, 500, Easing::BackIn, [&] { completed.push_back("out"); });
    auto slide = Tween::to(node, {{TweenProperty::X, 100}}, 300, Easing::Linear, [&] { completed.push_back("slide"); });
    // Both tweens are still under way at 200 ms, so the next one meets a running fade.
    advance(200);
    auto fadeIn = Tween::to(node, {{TweenProperty::Alpha, 1}}, 300, Easing::BackOut, [&] { completed.push_back("in"); });
    EXPECT_FALSE(fadeOut->running());
    EXPECT_TRUE(slide->running()) << "another property is not taken over";
    advance(1000);
    // The slide ends near 300 ms and the new fade near 200 + 300 = 500, which sets this order.
    // "out" is missing because its tween lost its only property.
    EXPECT_EQ(completed, (std::vector<std::string>{"slide", "in"}));
    EXPECT_DOUBLE_EQ(node->alpha(), 1);
    EXPECT_DOUBLE_EQ(node->x(), 100);
}

TEST_F(Tweens, ATweenPartlyTakenOverMovesTheRestAndStillCompletes) {
    std::vector<std::string> completed;
    Tween::to(node, {{TweenProperty::X, 100}, {TweenProperty::Y, 100}}, 300, Easing::QuintOut, [&] { completed.push_back("both"); });
    advance(100);
    // Takes over x alone. The first tween goes on with y and completes near 300 ms, before this
    // one near 400.
    Tween::to(node, {{TweenProperty::X, -50}}, 300, Easing::QuintOut, [&] { completed.push_back("newest x"); });
    advance(1000);
    EXPECT_EQ(completed, (std::vector<std::string>{"both", "newest x"}));
    EXPECT_DOUBLE_EQ(node->x(), -50) << "the container ends at the newest target";
    EXPECT_DOUBLE_EQ(node->y(), 100);
}

TEST_F(Tweens, ACancelledTweenStopsWhereItIsWithoutCompleting) {
    bool completed = false;
    auto tween = Tween::to(node, {{TweenProperty::ScaleX, 2}}, 100, Easing::Linear, [&] { completed = true; });
    // Under half of the duration, so the scale is cancelled somewhere between 1 and 2.
    advance(48);
    const double reached = node->scaleX();
    tween->cancel();
    advance(500);
    EXPECT_FALSE(completed);
    EXPECT_DOUBLE_EQ(node->scaleX(), reached);
    EXPECT_GT(reached, 1);
}

TEST_F(Tweens, ACompletionMayStartTheNextTweenOnTheSameProperty) {
    int steps = 0;
    // The completion starts a tween on the very property that has just ended, so the finished one
    // must no longer hold it. Both runs of 50 ms fit into the 200 below, even when rounded up to
    // frames.
    Tween::to(node, {{TweenProperty::Alpha, 0}}, 50, Easing::Linear, [&] {
        ++steps;
        Tween::to(node, {{TweenProperty::Alpha, 1}}, 50, Easing::Linear, [&] { ++steps; });
    });
    advance(200);
    EXPECT_EQ(steps, 2);
    EXPECT_DOUBLE_EQ(node->alpha(), 1);
}

}  // namespace

namespace {

using namespace rt;

TEST_F(Tweens, TheRunningCountFollowsStartsEndsCancelsTakeOversAndLostNodes) {
    // The count is static and not tied to this node, so the test compares with the value at its
    // start instead of zero.
    const std::size_t base = Tween::runningCount();
    auto fade = Tween::to(node, {{TweenProperty::Alpha, 0}}, 100, Easing::Linear);
    auto slide = Tween::to(node, {{TweenProperty::X, 50}}, 300, Easing::Linear);
    EXPECT_EQ(Tween::runningCount(), base + 2);
    // Seven frames of 16 ms: past the end of the fade at 100 and well before that of the slide at
    // 300.
    advance(112);
    EXPECT_EQ(Tween::runningCount(), base + 1) << "the fade completed";
    slide->cancel();
    EXPECT_EQ(Tween::runningCount(), base);

    Tween::to(node, {{TweenProperty::Y, 10}}, 300, Easing::Linear);
    Tween::to(node, {{TweenProperty::Y, 20}}, 300, Easing::Linear);
    EXPECT_EQ(Tween::runningCount(), base + 1) << "the first was taken over";
    node.reset();  // the node kept the only reference to its tween
    EXPECT_EQ(Tween::runningCount(), base);
}

}  // namespace
