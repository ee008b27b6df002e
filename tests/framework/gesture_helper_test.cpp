#include "framework/misc/process_state.h"
#include "framework/ui/gesture/gesture_helper.h"
#include "framework/ui/gesture/vector2d.h"
#include "support/ui_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace hovrel {
namespace {

using rt::Point;

// A list 400 × 600 at (100, 100) holding two items 400 × 100, the second
// below the first, and a lone target elsewhere on the stage.
class GestureHelperTest : public testing::UiTest {
protected:
    GestureHelperTest() {
        list = box("list", 100, 100, 400, 600);
        first = box("first", 0, 0, 400, 100);
        second = box("second", 0, 100, 400, 100);
        list->addChild(first);
        list->addChild(second);
        lone = box("lone", 100, 750, 100, 100);
        stage->addChild(list);
        stage->addChild(lone);
    }

    GestureHelper::Callback record(const std::string& what) {
        return [this, what](const std::shared_ptr<rt::DisplayObject>& object) {
            log.push_back(what + " " + object->name() + " @" + std::to_string(loop().nowMs()));
        };
    }
    GestureHelper::FlipCallback recordStep(const std::string& what) {
        return [this, what](const std::shared_ptr<rt::DisplayObject>& object, double step) {
            log.push_back(what + " " + object->name() + " " + std::to_string(int(std::lround(step))));
        };
    }
    // Registers tap, double tap and press, in that order, as a button does.
    void registerButton(const std::shared_ptr<rt::DisplayObject>& object) {
        GestureHelper::makeClick(object, record("tap"));
        GestureHelper::makeDClick(object, record("dtap"));
        GestureHelper::makePress(object, record("press"));
    }
    Point centre(const rt::DisplayObject& node) { return pointer.centreOf(node); }

    std::shared_ptr<rt::Sprite> list, first, second, lone;
    std::vector<std::string> log;
};

TEST_F(GestureHelperTest, ATapIsDeliveredWhenTheWindowAfterTheLastReleaseCloses) {
    GestureHelper::makeClick(lone, record("tap"));
    pointer.press(*lone);
    advance(500);
    pointer.release(centre(*lone));
    advance(199);
    EXPECT_TRUE(log.empty());
    advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"tap lone @700"}));
    advance(1000);
    EXPECT_EQ(log.size(), 1u) << "each tap is delivered once";
}

TEST_F(GestureHelperTest, LeavingTheObjectBeforeTheReleaseDropsItsTap) {
    GestureHelper::makeClick(lone, record("tap"));
    pointer.press(*lone);
    pointer.move({400, 800});
    pointer.move(centre(*lone));  // back in: the tap stays dropped
    pointer.release(centre(*lone));
    advance(300);
    EXPECT_TRUE(log.empty());
}

TEST_F(GestureHelperTest, TwoQuickTapsOnAnObjectWithOnlyATapDeliverBothTogether) {
    GestureHelper::makeClick(lone, record("tap"));
    pointer.tap(*lone);
    advance(100);
    pointer.tap(*lone);
    advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"tap lone @300", "tap lone @300"}));
}

TEST_F(GestureHelperTest, ASecondPressInsideTheWindowIsADoubleTapThatDropsTheTaps) {
    registerButton(lone);
    pointer.tap(*lone);
    advance(100);
    pointer.press(*lone);
    EXPECT_EQ(log, (std::vector<std::string>{"dtap lone @100"})) << "delivered at the press";
    pointer.release(centre(*lone));
    advance(1000);
    EXPECT_EQ(log.size(), 1u) << "neither press's tap comes";
}

TEST_F(GestureHelperTest, ASecondPressAfterTheWindowIsASecondTap) {
    registerButton(lone);
    pointer.tap(*lone);
    advance(300);
    pointer.tap(*lone);
    advance(300);
    EXPECT_EQ(log, (std::vector<std::string>{"tap lone @200", "tap lone @500"}));
}

TEST_F(GestureHelperTest, HoldingForThreeSecondsIsAPressAndItsReleaseGivesNoTap) {
    registerButton(lone);
    pointer.press(*lone);
    pointer.move({centre(*lone).x + 200, 800});  // the press fires wherever the pointer went
    advance(2999);
    EXPECT_TRUE(log.empty());
    advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"press lone @3000"}));
    pointer.release({300, 800});
    advance(1000);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(GestureHelperTest, AReleaseBeforeThreeSecondsEndsTheHoldAndLeavesTheTap) {
    registerButton(lone);
    pointer.press(*lone);
    advance(2999);
    pointer.release(centre(*lone));
    advance(5000);
    EXPECT_EQ(log, (std::vector<std::string>{"tap lone @3199"}));
}

TEST_F(GestureHelperTest, TapsOnNestedObjectsComeInnermostFirst) {
    GestureHelper::makeClick(list, record("tap"));
    GestureHelper::makeClick(first, record("tap"));
    pointer.tap(*first);
    advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"tap first @200", "tap list @200"}));
}

TEST_F(GestureHelperTest, AVerticalDragOverAListCancelsTheItemAndScrollsWithEachStep) {
    registerButton(first);
    GestureHelper::makeVFlip(list, recordStep("vflip"), recordStep("inertia"));
    const Point start = centre(*first);
    pointer.press(start);
    pointer.move({start.x, start.y + 30});
    pointer.move({start.x, start.y + 60});  // past 50: recognised with this step
    pointer.move({start.x, start.y + 70});
    EXPECT_EQ(log, (std::vector<std::string>{"vflip list 30", "vflip list 10"}));
    advance(4000);
    pointer.release({start.x, start.y + 70});
    advance(300);
    EXPECT_EQ(log, (std::vector<std::string>{"vflip list 30", "vflip list 10", "inertia list 10"}))
        << "no press, no tap after the drag";
}

TEST_F(GestureHelperTest, ADragAcrossAListOfVerticalFlipsCancelsTheTapAndScrollsNothing) {
    GestureHelper::makeClick(first, record("tap"));
    GestureHelper::makeVFlip(list, recordStep("vflip"), recordStep("inertia"));
    const Point start = centre(*first);
    pointer.drag(start, {start.x + 100, start.y}, 4);
    advance(300);
    EXPECT_TRUE(log.empty());
}

TEST_F(GestureHelperTest, ADragWhereNoFlipIsRegisteredCancelsNothing) {
    registerButton(first);
    const Point start = centre(*first);
    pointer.drag(start, {start.x + 150, start.y}, 5);  // stays over the item
    advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"tap first @200"}));
}

TEST_F(GestureHelperTest, TheRecognisingStepDecidesTheFlipKind) {
    GestureHelper::makeHFlip(list, recordStep("hflip"));
    GestureHelper::makeVFlip(list, recordStep("vflip"));
    struct Case {
        Point step;
        std::string expected;
    };
    const Case cases[] = {{{3, 3}, "vflip list 3"}, {{4, 3}, "hflip list 4"}, {{-4, 3}, "hflip list -4"}, {{3, -4}, "vflip list -4"}};
    for (const auto& c : cases) {
        log.clear();
        Point p = centre(*first);
        pointer.press(p);
        for (int moves = 0; moves < 100 && log.empty(); ++moves) {
            p = {p.x + c.step.x, p.y + c.step.y};
            pointer.move(p);
        }
        pointer.release(p);
        EXPECT_EQ(log.front(), c.expected) << c.step.x << "," << c.step.y;
        advance(300);
    }
}

TEST_F(GestureHelperTest, NestedFlipsAreCalledOutermostFirstAndAStillReleaseGivesNoInertia) {
    GestureHelper::makeVFlip(list, recordStep("vflip"), recordStep("inertia"));
    GestureHelper::makeVFlip(first, recordStep("vflip"), recordStep("inertia"));
    const Point start = centre(*first);
    pointer.press(start);
    pointer.move({start.x, start.y + 60});
    pointer.release({start.x, start.y + 60});
    EXPECT_EQ(log, (std::vector<std::string>{"vflip list 60", "vflip first 60", "inertia list 60", "inertia first 60"}));

    log.clear();
    pointer.tap(start);
    EXPECT_TRUE(log.empty()) << "a release without movement calls no inertia";
}

TEST_F(GestureHelperTest, AFlipWithoutInertiaGetsNoCallAtTheRelease) {
    GestureHelper::makeHFlip(list, recordStep("hflip"));
    const Point start = centre(*first);
    pointer.drag(start, {start.x + 120, start.y}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"hflip list 60", "hflip list 60"}));
}

TEST_F(GestureHelperTest, AHeldPressOnAnotherObjectGetsItsTapWhenThePreviousWindowCloses) {
    registerButton(first);
    registerButton(second);
    pointer.tap(*first);
    advance(100);
    pointer.press(*second);
    advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"tap first @200", "tap second @200"}));
    pointer.release(centre(*second));
    advance(100);
    pointer.press(*second);  // its candidacy was dropped with the window: no double tap
    pointer.release(centre(*second));
    advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"tap first @200", "tap second @200", "tap second @500"}));
}

TEST_F(GestureHelperTest, AFailingTapDoesNotStopTheOthersNorComeTwice) {
    int failures = 0;
    GestureHelper::makeClick(first, [&](const std::shared_ptr<rt::DisplayObject>&) {
        ++failures;
        throw std::runtime_error("tap failed");
    });
    GestureHelper::makeClick(list, record("tap"));
    pointer.tap(*first);
    advance(200);
    pointer.tap(*lone);
    advance(200);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"tap list @200"}));
}

TEST_F(GestureHelperTest, RegistrationsBeforeInstallDoNothing) {
    resetProcessState();  // the recognizer forgets its stage
    GestureHelper::makeClick(lone, record("tap"));
    GestureHelper::install(stage);
    pointer.tap(*lone);
    advance(300);
    EXPECT_TRUE(log.empty());
}

TEST(Vector2DTest, Operations) {
    const Vector2D a(3, 4);
    EXPECT_EQ(a.length(), 5);
    EXPECT_TRUE(a.subtract({1, 1}).equals({2, 3}));
    EXPECT_TRUE(Vector2D().clone().normalize().equals({1, 0}));
    EXPECT_TRUE(a.clone().normalize().isNormalized());
    EXPECT_NEAR(a.clone().setLength(10).x, 6, 1e-12);
    EXPECT_NEAR(a.clone().truncate(2.5).y, 2, 1e-12);
    EXPECT_NEAR(Vector2D::angleBetween({1, 0}, {0, 2}), std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(Vector2D(1, 0).sign({0, 1}), 1);
    EXPECT_EQ(Vector2D(1, 0).sign({0, -1}), -1);
    EXPECT_TRUE(a.perp().equals({-4, 3}));
    EXPECT_EQ(a.dist({0, 0}), 5);
    EXPECT_EQ(a.toString(), "[Vector2D (x:3, y:4)]");
}

}  // namespace
}  // namespace hovrel
