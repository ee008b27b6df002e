/*
 * Checks the helpers that turn a plain clip into a button, together with the grey, glow and
 * font-fitting effects. The clip itself is the key: a make call sets its state, captions and
 * handlers, and later calls find them again through the same clip, so StateHelper can read a state
 * that StateButtonHelper set. Pointer tests use two clips on the stage and mostly record callbacks
 * as text. A tap needs its waiting time to pass before it is recorded, whereas a click from code
 * is recorded at once.
 */
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/helper/effect_helper.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/helper/state_helper.h"
#include "framework/ui/panel_manager.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"
#include "support/ui_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel {
namespace {

// Clip buttons straight on the stage: a two-state button and a one-state one.
class ClipHelperTest : public testing::UiTest {
protected:
    ClipHelperTest() {
        twoState->setPosition(100, 100);
        oneState->setPosition(300, 100);
        stage->addChild(twoState);
        stage->addChild(oneState);
        PanelManager::singleton()->setup(stage);
    }
    // Keeps its own copy of the word, since the callback runs long after the argument is gone; a
    // call is noted as, say, "tap twoState 1".
    StateButtonHelper::Callback record(const std::string& what) {
        return [this, what](const std::shared_ptr<rt::MovieClip>& clip, int state) {
            calls.push_back(what + " " + clip->name() + " " + std::to_string(state));
        };
    }
    void tapAndWait(const rt::DisplayObject& node) {
        pointer.tap(node);
        advance(200);
    }

    // Four frames make two states of a normal and a pressed frame each. These initialisers run
    // before the constructor's body, which already places both clips.
    std::shared_ptr<rt::MovieClip> twoState = buttonClip("twoState", 4);
    std::shared_ptr<rt::MovieClip> oneState = buttonClip("oneState", 2);
    std::vector<std::string> calls;
};

TEST_F(ClipHelperTest, AbsentCaptionsKeepTheDrawnLabelInEveryState) {
    StateButtonHelper::make(twoState, {"", ""}, record("tap"));
    for (int state : {1, 0, 1}) {
        StateButtonHelper::state(twoState, state);
        EXPECT_EQ(captionOf(*twoState), "drawn");
    }
}

TEST_F(ClipHelperTest, ACaptionStaysAfterGoingBackToAStateWithout) {
    StateButtonHelper::make(twoState, {"", "5"});
    StateHelper::state(twoState, 1);
    EXPECT_EQ(twoState->currentFrame(), 3);
    EXPECT_EQ(captionOf(*twoState), "5");
    // State 0 has no caption, so moving to it writes nothing and the "5" of state 1 stays on show.
    StateHelper::state(twoState, 0);
    EXPECT_EQ(captionOf(*twoState), "5");
    EXPECT_EQ(StateButtonHelper::getState(twoState), 0);
}

TEST_F(ClipHelperTest, AStateOutsideTheCaptionsIsStateZeroSoSteppingWraps) {
    StateHelper::make(twoState, {"off", "on"}, 1);
    EXPECT_EQ(twoState->currentFrame(), 3);
    // 1 + 1 = 2 lies past the two captions and becomes state 0. This is a fallback and no wrapping
    // count: -1 below also gives 0, not the last state.
    StateHelper::state(twoState, StateHelper::getState(twoState) + 1);
    EXPECT_EQ(twoState->currentFrame(), 1);
    EXPECT_EQ(captionOf(*twoState), "off");
    StateButtonHelper::state(twoState, -1);
    EXPECT_EQ(StateHelper::getState(twoState), 0);
    EXPECT_EQ(StateHelper::make(nullptr, {"x"}), nullptr);
    EXPECT_EQ(StateButtonHelper::make(nullptr, {"x"}), nullptr);
    EXPECT_EQ(ButtonHelper::make(nullptr, "x"), nullptr);
}

TEST_F(ClipHelperTest, SetCaptionWritesTheCurrentStatesCaptionAtTheNextSliceOnly) {
    StateButtonHelper::make(twoState, {"a", "b"});
    StateButtonHelper::setCaption(twoState, {"", "other"});
    advance(200);
    EXPECT_EQ(captionOf(*twoState), "a") << "the current state has no caption: nothing is written";

    StateButtonHelper::setCaption(twoState, {"three", "four"});
    EXPECT_EQ(captionOf(*twoState), "a") << "the call itself writes nothing";
    auto field = twoState->getChildByName("tfCaption");
    // With the field away the write finds nothing to fill, so it is tried again in later slices;
    // the first one after the field's return, within 41 ms, writes "three".
    twoState->removeChild(field);  // as after a change of frame
    advance(100);
    twoState->addChild(field);
    advance(41);
    EXPECT_EQ(captionOf(*twoState), "three");
}

TEST_F(ClipHelperTest, OnlyTheGivenGesturesAreTaken) {
    // With no double-tap handler both quick taps are reported, unlike ButtonHandler, which drops
    // such a pair.
    StateButtonHelper::make(twoState, {"", ""}, record("tap"));
    pointer.tap(*twoState);
    advance(100);
    tapAndWait(*twoState);
    EXPECT_EQ(calls, (std::vector<std::string>{"tap twoState 0", "tap twoState 0"})) << "no double tap: two taps";

    calls.clear();
    StateButtonHelper::make(oneState, {""}, record("tap"), record("double"), record("press"));
    pointer.tap(*oneState);
    advance(100);
    tapAndWait(*oneState);
    pointer.press(*oneState);
    advance(3000);
    pointer.release(pointer.centreOf(*oneState));
    EXPECT_EQ(calls, (std::vector<std::string>{"double oneState 0", "press oneState 0"}));
}

TEST_F(ClipHelperTest, ThePressedLookLastsUntilTheReleaseOrTheLeaving) {
    StateButtonHelper::make(twoState, {"", ""}, record("tap"));
    StateHelper::state(twoState, 1);
    pointer.press(*twoState);
    EXPECT_EQ(twoState->currentFrame(), 4);
    pointer.release({600, 900});  // anywhere on the stage
    EXPECT_EQ(twoState->currentFrame(), 3);
    pointer.press(*twoState);
    pointer.move({600, 900});
    EXPECT_EQ(twoState->currentFrame(), 3);
    pointer.release({600, 900});
    advance(300);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ClipHelperTest, ADisabledClipShowsNoPressedLookAndCallsNothingButClickStillCalls) {
    StateButtonHelper::make(twoState, {"", ""}, record("tap"));
    StateButtonHelper::disable(twoState);
    EXPECT_EQ(twoState->filters().size(), 1u);
    pointer.press(*twoState);
    EXPECT_EQ(twoState->currentFrame(), 1);
    pointer.release(pointer.centreOf(*twoState));
    advance(300);
    EXPECT_TRUE(calls.empty());
    // A click from code gets through although the clip is disabled, and hands on the state given
    // to it. ButtonHelper::click, tested below, is ignored on a disabled clip.
    StateButtonHelper::click(twoState, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"tap twoState 1"}));
    StateButtonHelper::enable(twoState);
    EXPECT_TRUE(twoState->filters().empty());
    tapAndWait(*twoState);
    EXPECT_EQ(calls.back(), "tap twoState 1");
}

TEST_F(ClipHelperTest, AOneStateClipButtonRewritesItsKeptCaptionAtTheRelease) {
    int taps = 0;
    ButtonHelper::make(twoState, "");
    EXPECT_EQ(captionOf(*twoState), "drawn") << "an empty caption leaves the drawn one";
    ButtonHelper::make(oneState, "Save", [&](const std::shared_ptr<rt::MovieClip>&) { ++taps; });
    EXPECT_EQ(captionOf(*oneState), "Save");
    EXPECT_EQ(oneState->currentFrame(), 1);
    // Spoils the text so that the release has something to put right: it writes the kept "Save"
    // again, before the tap is delivered.
    oneState->getChildAs<rt::TextField>("tfCaption")->setText("scribbled");
    pointer.press(*oneState);
    EXPECT_EQ(oneState->currentFrame(), 2);
    pointer.release(pointer.centreOf(*oneState));
    EXPECT_EQ(captionOf(*oneState), "Save");
    advance(200);
    EXPECT_EQ(taps, 1);

    ButtonHelper::setCaption(oneState, "");
    oneState->getChildAs<rt::TextField>("tfCaption")->setText("kept");
    tapAndWait(*oneState);
    EXPECT_EQ(captionOf(*oneState), "kept") << "an empty caption leaves the field's text";

    ButtonHelper::disable(oneState);
    tapAndWait(*oneState);
    // The count stays at the 2 of the earlier taps, since neither touch nor call gets through;
    // after enabling, one of each brings it to 4.
    ButtonHelper::click(oneState);
    EXPECT_EQ(taps, 2);
    ButtonHelper::enable(oneState);
    EXPECT_TRUE(oneState->filters().empty());
    tapAndWait(*oneState);
    ButtonHelper::click(oneState);
    EXPECT_EQ(taps, 4);
}

TEST_F(ClipHelperTest, FixHeightPutsTheBottomEdgeOnTheScreensAndCapsIt) {
    auto holder = box("holder", 0, 200, 10, 10);
    stage->addChild(holder);
    holder->addChild(oneState);
    ButtonHelper::fixHeight(oneState);
    // The position is counted inside the holder, which sits at 200: 920 - 200 - 88 = 632, with 88
    // the clip's height.
    EXPECT_EQ(oneState->y(), 920 - 200 - 88);
    // 632 - 10 = 622 is over the given maximum, so 500 is used.
    ButtonHelper::fixHeight(oneState, -10, 500);
    EXPECT_EQ(oneState->y(), 500);
}

class EffectHelperTest : public testing::ProcessTest {};

TEST_F(EffectHelperTest, GreyAndGlowFiltersGoFirstOnceAndComeOffByAttribute) {
    rt::MovieClip node;
    node.setFilters({rt::GlowFilter{}});
    EffectHelper::gray(node);
    EffectHelper::gray(node);
    // One glow from before and one grey: the second call adds nothing, and the second removal
    // below finds nothing to take.
    ASSERT_EQ(node.filters().size(), 2u);
    EXPECT_EQ(node.filters().front(), rt::Filter(EffectHelper::grayFilter()));
    EffectHelper::removeGray(node);
    EffectHelper::removeGray(node);
    EXPECT_EQ(node.filters().size(), 1u);

    EffectHelper::glowing(node);
    EffectHelper::glowing(node);
    EXPECT_EQ(node.filters().size(), 2u);
    EffectHelper::glowing(node, 0x00FF00);
    EXPECT_EQ(node.filters().size(), 3u);
    // The order before this is green, yellow, then the glow set at the start; with green gone,
    // yellow is in front.
    EffectHelper::removeGlowing(node);  // the colour of the latest glowing
    ASSERT_EQ(node.filters().size(), 2u);
    EXPECT_EQ(std::get<rt::GlowFilter>(node.filters().front()).color, 0xFFFF00u);
}

TEST_F(ClipHelperTest, TheFontShrinksUntilTheTextFits) {
    auto field = std::make_shared<rt::TextField>();
    field->setText("0123456789");  // the fake engine: half the size per character
    field->setFontSize(30);
    field->setWidth(106);
    EffectHelper::resizeTextField(field.get());
    EXPECT_EQ(field->fontSize(), 30) << "a field without a parent is left alone";
    stage->addChild(field);
    // At size 30 the ten characters take 10 * 15 = 150, over the field's 106; at size 20 they take
    // 100.
    EffectHelper::resizeTextField(field.get());
    EXPECT_EQ(field->fontSize(), 20);
    EffectHelper::resizeTextField(nullptr);
}

}  // namespace
}  // namespace hovrel
