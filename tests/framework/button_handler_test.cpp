/*
 * Checks panel buttons made by ButtonHandler with a simulated pointer and a clock moved by hand. A
 * test makes a handler for a clip name, sets it up, attaches it to the panel and opens the panel,
 * after which the clip's frame, caption, filters and position can be read. Handlers write what
 * they receive into one list, so comparing it checks the number and the order of calls together.
 * Because a tap is handed on after a delay, time has to be advanced before the list is read.
 */
#include "framework/ui/components/button_handler.h"
#include "framework/ui/helper/effect_helper.h"
#include "framework/ui/panel_manager.h"
#include "framework/timer/slice_timer.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"
#include "support/component_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hovrel {
namespace {

// Looks at the first filter alone, which is enough because the effect helper puts grey in front of
// the filters a node already has.
bool isGray(const rt::DisplayObject& node) {
    const auto& filters = node.filters();
    return !filters.empty() && filters.front() == rt::Filter(EffectHelper::grayFilter());
}

class ButtonHandlerTest : public testing::ComponentPanelTest {
protected:
    std::shared_ptr<ButtonHandler> button(const std::string& name, int states = 1) {
        auto made = std::make_shared<ButtonHandler>(name, states);
        made->setClickHandler([this](int s) { taps.push_back("tap " + std::to_string(s)); });
        return made;
    }
    void open() {
        panel->start();
        finishFadeIn();
    }
    // Taps, then lets the tap window close.
    void tapAndWait(const rt::DisplayObject& node) {
        pointer.tap(node);
        // 200 ms is enough to end the wait for a second tap: the tests below pair taps 100 ms
        // apart and keep taps 300 ms apart separate.
        advance(200);
    }

    std::vector<std::string> taps;
};

TEST_F(ButtonHandlerTest, StatesShowTheirFramesAndCaptions) {
    auto two = button("btnTwo", 2);
    two->setCaptions({"Off", "On"}).attach(*panel);
    open();
    auto clip = clipOf("btnTwo");
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(captionOf(*clip), "Off");
    EXPECT_FALSE(clip->mouseChildren()) << "taken as one whole";

    struct Step {
        int setTo;
        int frame;
        std::string caption;
    };
    // A state owns two frames, normal then pressed, so state s shows frame 2s + 1. Numbers past
    // the last state wrap round: 3 and 5 are both state 1 (frame 3), and 2 is state 0 (frame 1).
    const Step steps[] = {{1, 3, "On"}, {3, 3, "On"}, {2, 1, "Off"}, {5, 3, "On"}};
    for (const auto& step : steps) {
        two->setState(step.setTo);
        EXPECT_EQ(clip->currentFrame(), step.frame) << "setState " << step.setTo;
        EXPECT_EQ(captionOf(*clip), step.caption) << "setState " << step.setTo;
    }
    EXPECT_TRUE(taps.empty()) << "setting a state calls nothing";

    pointer.press(*clip);
    EXPECT_EQ(clip->currentFrame(), 4) << "pressed look of state 1";
    EXPECT_EQ(host.pointerShape, rt::PointerShape::Hand);
    pointer.release(pointer.centreOf(*clip));
    EXPECT_EQ(clip->currentFrame(), 3);

    pointer.press(*clip);
    pointer.move({600, 900});  // leaving shows the normal look, before any release
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(host.pointerShape, rt::PointerShape::Auto);
    pointer.release({600, 900});
    advance(300);
    EXPECT_TRUE(taps.empty()) << "leaving dropped the tap";
}

TEST_F(ButtonHandlerTest, AButtonWithoutCaptionsEmptiesItsDrawnCaption) {
    button("btnOne")->attach(*panel);
    auto captioned = button("btnTwo", 2);
    // An empty caption acts like one that was not set: the drawn text is replaced by nothing. The
    // clip helpers differ, as there an empty caption keeps the drawn text.
    captioned->setCaption("").attach(*panel);
    auto bare = button("btnBare");
    bare->setCaption("ignored").attach(*panel);
    open();
    EXPECT_EQ(captionOf(*clipOf("btnOne")), "");
    EXPECT_EQ(captionOf(*clipOf("btnTwo")), "");
    tapAndWait(*clipOf("btnBare"));
    EXPECT_EQ(taps, (std::vector<std::string>{"tap 0"})) << "a clip without a caption field works otherwise";
}

TEST_F(ButtonHandlerTest, TwoQuickTapsAreOneDoubleTap) {
    auto one = button("btnOne");
    one->attach(*panel);
    open();
    auto clip = clipOf("btnOne");
    pointer.tap(*clip);
    advance(100);
    tapAndWait(*clip);
    EXPECT_TRUE(taps.empty()) << "no double-tap handler: nothing at all";

    one->setDoubleClickHandler([this](int s) { taps.push_back("double " + std::to_string(s)); });
    // Keeps the next tap from pairing with the two before it.
    advance(300);
    pointer.tap(*clip);
    advance(100);
    tapAndWait(*clip);
    EXPECT_EQ(taps, (std::vector<std::string>{"double 0"}));

    taps.clear();
    advance(300);
    pointer.tap(*clip);
    advance(300);
    tapAndWait(*clip);
    EXPECT_EQ(taps, (std::vector<std::string>{"tap 0", "tap 0"}));
}

TEST_F(ButtonHandlerTest, HandlersReceiveTheStateCurrentAtTheDelivery) {
    auto two = button("btnTwo", 2);
    two->setPressHandler([this](int s) { taps.push_back("press " + std::to_string(s)); }).attach(*panel);
    open();
    pointer.tap(*clipOf("btnTwo"));
    // The state changes from 0 to 1 while the tap is still waiting for a possible second one, so
    // the handler gets 1, the value at the delivery and not at the touch.
    two->setState(1);
    advance(200);
    pointer.press(*clipOf("btnTwo"));
    advance(3000);
    pointer.release(pointer.centreOf(*clipOf("btnTwo")));
    advance(300);
    EXPECT_EQ(taps, (std::vector<std::string>{"tap 1", "press 1"})) << "and a press's release gives no tap";
}

TEST_F(ButtonHandlerTest, ADisabledButtonIsGreyAndIgnoresEverything) {
    auto one = button("btnOne");
    one->setDoubleClickHandler([this](int) { taps.push_back("double"); })
        .setPressHandler([this](int) { taps.push_back("press"); })
        .disable()
        .attach(*panel);
    open();
    auto clip = clipOf("btnOne");
    EXPECT_TRUE(isGray(*clip)) << "disabled before load, grey at load";

    pointer.press(*clip);
    EXPECT_EQ(clip->currentFrame(), 1) << "no pressed look";
    advance(3000);
    pointer.release(pointer.centreOf(*clip));
    advance(300);
    pointer.tap(*clip);
    advance(100);
    tapAndWait(*clip);
    one->click().press().doubleClick();
    EXPECT_TRUE(taps.empty());

    one->enable();
    EXPECT_FALSE(isGray(*clip));
    tapAndWait(*clip);
    // A click from code is delivered inside the call, with no wait, so the list can be compared
    // right away.
    one->click();
    EXPECT_EQ(taps, (std::vector<std::string>{"tap 0", "tap 0"}));
}

TEST_F(ButtonHandlerTest, DisablingWithoutGreyLeavesTheColoursAndEnableStillRemovesEarlierGrey) {
    auto one = button("btnOne");
    one->attach(*panel);
    open();
    auto clip = clipOf("btnOne");
    one->disable(false);
    EXPECT_TRUE(clip->filters().empty());
    // The second disabling asks for no grey but does not take away the grey of the first; enable()
    // removes it whatever the last disabling asked for.
    one->enable().disable().disable(false);
    EXPECT_TRUE(isGray(*clip));
    one->enable();
    EXPECT_TRUE(clip->filters().empty());
}

TEST_F(ButtonHandlerTest, AClickBeforeLoadRunsAtTheFirstActivationUnlessDisabledMeanwhile) {
    auto one = button("btnOne");
    auto two = button("btnTwo", 2);
    one->click().attach(*panel);
    two->click().attach(*panel);
    two->setState(1);
    panel->start();
    advance(100);
    EXPECT_TRUE(taps.empty()) << "it waits for the end of the fade-in";
    // The waiting click looks at the button when the fade-in ends, not when it was asked for, so
    // this drops it; otherwise "tap 1" would be in the list too.
    two->disable();
    finishFadeIn();
    EXPECT_EQ(taps, (std::vector<std::string>{"tap 0"}));
}

TEST_F(ButtonHandlerTest, AlignmentPutsTheClipOnTheScreensEdgesAtEveryActivation) {
    auto one = button("btnOne");
    one->alignV(PanelManager::ALIGN_BOTTOM, -10).alignH(PanelManager::ALIGN_RIGHT).attach(*panel);
    open();
    auto clip = clipOf("btnOne");
    rt::Rect bounds = clip->getBounds(nullptr);
    // The offset is added to the screen's edge: 920 - 10 = 910 here, and no offset leaves the
    // right edge at 640.
    EXPECT_DOUBLE_EQ(bounds.bottom(), 910);
    EXPECT_DOUBLE_EQ(bounds.right(), 640);

    clip->setPosition(0, 0);
    one->alignV(PanelManager::ALIGN_TOP, 5).alignH(PanelManager::ALIGN_LEFT, 7);
    bounds = clip->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(bounds.top(), 5);
    EXPECT_DOUBLE_EQ(bounds.left(), 7);

    clip->setPosition(0, 0);
    panel->start();
    finishFadeIn();
    EXPECT_DOUBLE_EQ(clip->getBounds(nullptr).top(), 5) << "placed again at the activation";
}

TEST_F(ButtonHandlerTest, APointerPictureFollowsThePointerWhileOverTheButton) {
    auto picture = box("picture", 0, 0, 20, 20);
    auto one = button("btnOne");
    one->setCursor(picture).attach(*panel);
    open();
    auto clip = clipOf("btnOne");
    const rt::Point at = pointer.centreOf(*clip);
    pointer.press(at);
    EXPECT_EQ(picture->parent(), stage.get());
    // The picture lies right at the pointer; if it took pointer input, it would stand between the
    // pointer and the button.
    EXPECT_FALSE(picture->mouseEnabled());
    EXPECT_FALSE(host.pointerVisible);
    EXPECT_EQ(picture->x(), at.x);
    pointer.move({at.x + 10, at.y});
    EXPECT_EQ(picture->x(), at.x + 10);
    pointer.move({600, 900});
    EXPECT_EQ(picture->parent(), nullptr);
    EXPECT_TRUE(host.pointerVisible);
    pointer.release({600, 900});
}

TEST_F(ButtonHandlerTest, TheCaptionRetryWaitsForTheFieldAndStopsWhenTheClipIsGone) {
    auto bare = button("btnBare");
    bare->setCaption("Later").attach(*panel);
    open();
    auto clip = clipOf("btnBare");

    bare->updateCaption();
    // Three slices of 41 ms pass without a field; the retry renews itself but leaves a single
    // timer pending, not one per attempt.
    advance(41 * 3);
    EXPECT_EQ(SliceTimer::pendingCount(), 1u) << "retries while the caption field is missing";

    auto field = std::make_shared<rt::TextField>();
    field->setName("tfCaption");
    clip->addChild(field);
    advance(41);
    EXPECT_EQ(field->text(), "Later");
    EXPECT_EQ(SliceTimer::pendingCount(), 0u);

    clip->removeChild(field);
    bare->updateCaption();
    // The retry started just above must end by itself once its clip has left the panel, or it
    // would go on looking for a field that cannot come.
    panel->panel()->removeChild(clip);
    advance(41);
    EXPECT_EQ(SliceTimer::pendingCount(), 0u) << "the clip is gone: no more retries";
}

}  // namespace
}  // namespace hovrel
