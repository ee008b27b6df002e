/*
 * Resizes a stage and checks how the panel manager scales and places the panels it has open. The
 * manager is a shared singleton that follows the stage: setSize() makes it recompute its scale and
 * origin and pass the result on to the panels on its stack. The fixtures load a package with two
 * panel classes, and the tests open panels through makePanel() and start(). setup() replaces the
 * settings and puts the scale back to 1 until the next resize.
 */
#include "framework/ui/panel_manager.h"
#include "runtime/display/movie_clip.h"
#include "support/panel_test.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hovrel {
namespace {

const char* const MANAGER_PACKAGE = R"({"classes": {
  "PanelAlpha": {"template": "Panel", "params": {"title": "Alpha"}},
  "PanelBeta": {"template": "Panel", "params": {"title": "Beta"}}
}})";

class PanelManagerTest : public testing::PanelTest {
protected:
    PanelManagerTest() : PanelTest(MANAGER_PACKAGE) {}

    const std::shared_ptr<PanelManager>& manager = PanelManager::singleton();
};

TEST_F(PanelManagerTest, SetupTakesTheStageAndTheSettingsButComputesNoScale) {
    stage->setSize(1080, 1920);  // a resize: the manager follows it
    EXPECT_DOUBLE_EQ(manager->scale(), 1.6875);
    stage->removeChild(manager);
    // The stage supplies what the settings leave out: screenWidth is the stage's 1080, while the
    // given 100 wins over its height of 1920. The scale of 1.6875 from the resize is dropped, not
    // recomputed.
    manager->setup(stage, {{"windowWidth", 640}, {"windowHeight", 920}, {"screenHeight", 100}});
    EXPECT_EQ(manager->gameStage(), stage);
    EXPECT_EQ(manager->screenWidth(), 1080);
    EXPECT_EQ(manager->screenHeight(), 100);
    EXPECT_EQ(manager->windowHeight(), 920);
    EXPECT_EQ(manager->scale(), 1);

    // Settings of an earlier setup are not kept: the height goes from 920 to the default 960.
    manager->setup(stage);
    EXPECT_EQ(manager->windowWidth(), 640);
    EXPECT_EQ(manager->windowHeight(), 960);
}

class PanelManagerBeforeResizeTest : public testing::PanelTest {
protected:
    PanelManagerBeforeResizeTest() : PanelTest(MANAGER_PACKAGE, false) {}
};

TEST_F(PanelManagerBeforeResizeTest, UntilTheFirstResizeTheScaleIsOneAndTheOriginTheTopLeftCorner) {
    const auto& fresh = PanelManager::singleton();
    auto panel = makePanel("PanelAlpha");
    panel->start();
    EXPECT_EQ(fresh->scale(), 1);
    EXPECT_EQ(fresh->x(), 0);
    EXPECT_EQ(fresh->y(), 0);
    EXPECT_EQ(panel->panel()->scaleX(), 1);
}

TEST_F(PanelManagerTest, TheResizeStepScalesTheWindowAndPlacesItsCentre) {
    struct Case {
        double width, height, scale, originX, originY;
    };
    // The scale is the smaller of width / 640 and height / 920, so the window fits both ways; at
    // 1080x1920 that is min(1.6875, 2.087). The origin lies at half the stage width and half the
    // scaled window height, 920 * 1.6875 / 2 = 776.25, which keeps the window against the top
    // edge.
    const Case cases[] = {
        {1080, 1920, 1.6875, 540, 776.25},
        {720, 1280, 1.125, 360, 517.5},
        {1280, 720, 720.0 / 920, 640, 360},
        {640, 920, 1, 320, 460},
        {641, 1000, 641.0 / 640, 320, 500 - (1000 - 920 * 641.0 / 640) / 2},
    };
    auto open = makePanel("PanelAlpha");
    open->start();
    auto closed = makePanel("PanelBeta");
    closed->start();
    closed->close();
    finishFadeOut();
    for (const auto& c : cases) {
        stage->setSize(c.width, c.height);
        EXPECT_DOUBLE_EQ(manager->scale(), c.scale) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(manager->x(), c.originX) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(manager->y(), c.originY) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(open->panel()->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(open->panel()->scaleY(), c.scale);
        EXPECT_DOUBLE_EQ(closed->panel()->scaleX(), 1) << "a panel off the stack is left as it is";
    }
}

TEST_F(PanelManagerTest, TheBlockingRectangleCoversTheWholeScreenAfterAResize) {
    auto panel = makePanel("PanelAlpha");
    panel->start();
    stage->setSize(1080, 1920);
    auto blocker = panel->getChildAt(0);
    // The scaled window ends at y 1552.5, so it takes a separate blocker to reach the stage's
    // bottom at 1920.
    ASSERT_NE(blocker, panel->panel());
    const rt::Rect covered = blocker->getBounds(nullptr);
    EXPECT_LE(covered.left(), 0);
    EXPECT_LE(covered.top(), 0);
    EXPECT_GE(covered.right(), 1080);
    EXPECT_GE(covered.bottom(), 1920);

    // A window drawn around its origin lands on the scaled design window.
    const rt::Rect window = panel->panel()->getChildByName("panelBackground")->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(window.left(), 0);
    EXPECT_DOUBLE_EQ(window.top(), 0);
    EXPECT_DOUBLE_EQ(window.width, 1080);
    EXPECT_DOUBLE_EQ(window.height, 920 * 1.6875);
}

TEST_F(PanelManagerTest, TheAlignmentTablePlacesAPanelAroundTheOrigin) {
    // Odd sizes expose the rounding: the halves of 540.5 and 360.5 are rounded down with their
    // sign, so left is -541 but right is 540. With both flags set, right wins.
    stage->setSize(1081, 721);
    struct Case {
        int align;
        double x, y;
    };
    const Case cases[] = {
        {0, 0, 0},
        {PanelManager::ALIGN_CENTER, 0, 0},
        {PanelManager::ALIGN_LEFT, -541, 0},
        {PanelManager::ALIGN_RIGHT, 540, 0},
        {PanelManager::ALIGN_LEFT | PanelManager::ALIGN_RIGHT, 540, 0},
        {PanelManager::ALIGN_TOP, 0, -361},
        {PanelManager::ALIGN_BOTTOM | PanelManager::ALIGN_LEFT, -541, 360},
    };
    auto panel = makePanel("PanelAlpha");
    for (const auto& c : cases) {
        panel->start({{"align", c.align}});
        EXPECT_EQ(panel->x(), c.x) << "align " << c.align;
        EXPECT_EQ(panel->y(), c.y) << "align " << c.align;
    }
    // The last start asked for bottom left, which gave -541; that alignment holds for the start
    // alone.
    stage->setSize(1080, 720);
    EXPECT_EQ(panel->x(), 0) << "the resize step places by the panel's own alignment";
}

}  // namespace
}  // namespace hovrel
