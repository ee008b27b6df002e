#include "framework/assets/asset_helper.h"
#include "framework/ui/component_handler.h"
#include "framework/ui/gesture/gesture_helper.h"
#include "framework/ui/panel_manager.h"
#include "runtime/display/movie_clip.h"
#include "support/panel_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

namespace hovrel {
namespace {

// Two dialogs drawn around the origin, each with a button: a full panel and a
// small card in the lower half of the window, which leaves the full panel's
// button uncovered.
const char* const PACKAGE = R"({"classes": {
  "PanelAlpha": {"template": "Panel", "params": {"title": "Alpha"},
                 "children": [{"template": "Button", "name": "btnOk", "x": -130, "y": 0, "params": {"caption": "OK"}}]},
  "PanelBeta": {"children": [{"template": "Card", "x": -200, "y": 100, "params": {"width": 400, "height": 300}},
                             {"template": "Button", "name": "btnOk", "x": -130, "y": 200, "params": {"caption": "OK"}}]},
  "PanelBroken": {"children": [{"type": "shape", "name": "face", "draw": [{"fill": "blue", "rect": [0, 0, 1, 1]}]}]}
}})";

// Records what a component is told, under its instance name.
class RecordingComponent : public ComponentHandler {
public:
    RecordingComponent(std::string instance, std::vector<std::string>& log) : ComponentHandler(std::move(instance)), _log(log) {}
    void onLoaded() override {
        ComponentHandler::onLoaded();
        _log.push_back(instance() + " onLoaded");
    }
    void onActive() override {
        ComponentHandler::onActive();
        _log.push_back(instance() + " onActive");
    }
    void onActived() override {
        ComponentHandler::onActived();
        _log.push_back(instance() + " onActived");
    }
    void onDeactive() override {
        ComponentHandler::onDeactive();
        _log.push_back(instance() + " onDeactive");
    }

private:
    std::vector<std::string>& _log;
};

class PanelLifecycleTest : public testing::PanelTest {
protected:
    PanelLifecycleTest() : PanelTest(PACKAGE) {}

    bool inStack(const std::shared_ptr<PanelHandler>& panel) const {
        const auto panels = stack();
        return std::find(panels.begin(), panels.end(), panel) != panels.end();
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::shared_ptr<testing::RecordingPanel> alpha = makePanel("PanelAlpha");
    std::shared_ptr<testing::RecordingPanel> beta = makePanel("PanelBeta");
};

TEST_F(PanelLifecycleTest, TheFirstStartMakesTheClipLoadsActivatesAndFadesIn) {
    auto component = std::make_shared<RecordingComponent>("btnOk", log);
    component->attach(*alpha);
    EXPECT_EQ(alpha->panel(), nullptr);

    alpha->start();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"btnOk onLoaded", "PanelAlpha loaded", "btnOk onActive", "PanelAlpha active"}));
    ASSERT_NE(alpha->panel(), nullptr);
    EXPECT_TRUE(alpha->isLoaded());
    EXPECT_TRUE(alpha->isActived());
    EXPECT_TRUE(inStack(alpha));
    EXPECT_EQ(alpha->panel()->parent(), alpha.get());
    EXPECT_EQ(alpha->getInstanceSurface("btnOk")->name(), "btnOk");
    EXPECT_EQ(alpha->getInstanceSurface("nothing"), nullptr);
    EXPECT_DOUBLE_EQ(alpha->panel()->alpha(), PopupPanelHandler::FADE_FROM);

    double highest = 0;
    for (int ms = 0; ms < 288; ms += 16) {
        advance(16);
        highest = std::max(highest, alpha->panel()->alpha());
    }
    EXPECT_GT(highest, 1) << "back easing overshoots";
    EXPECT_TRUE(log.empty()) << "the fade-in has not ended";
    advance(20);
    EXPECT_DOUBLE_EQ(alpha->panel()->alpha(), 1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"btnOk onActived", "PanelAlpha actived"}));
}

TEST_F(PanelLifecycleTest, CloseFadesOutAndThePanelStaysActiveAndTakesInputUntilTheEnd) {
    alpha->start();
    finishFadeIn();
    takeLog();
    int taps = 0;
    auto button = alpha->getInstanceSurface("btnOk");
    GestureHelper::makeClick(button, [&](const auto&) { ++taps; });

    alpha->close();
    advance(400);
    EXPECT_TRUE(alpha->isActived());
    EXPECT_TRUE(inStack(alpha));
    pointer.tap(*button);
    advance(200);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(alpha->isActived());
    EXPECT_FALSE(inStack(alpha));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"PanelAlpha deactive"}));
    EXPECT_NE(alpha->panel(), nullptr) << "the clip stays for the next start";
}

TEST_F(PanelLifecycleTest, AStartDuringTheFadeOutKeepsThePanelOpen) {
    alpha->start();
    finishFadeIn();
    alpha->close();
    advance(250);
    takeLog();
    alpha->start();
    EXPECT_DOUBLE_EQ(alpha->panel()->alpha(), PopupPanelHandler::FADE_FROM);
    advance(2000);
    EXPECT_TRUE(alpha->isActived());
    EXPECT_TRUE(inStack(alpha));
    EXPECT_DOUBLE_EQ(alpha->panel()->alpha(), 1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"PanelAlpha active", "PanelAlpha actived"}));
}

TEST_F(PanelLifecycleTest, ACloseDuringTheFadeInSkipsItsEndAndLeavesHalfASecondLater) {
    auto component = std::make_shared<RecordingComponent>("btnOk", log);
    component->attach(*alpha);
    alpha->start();
    advance(100);
    takeLog();
    alpha->close();
    advance(PopupPanelHandler::FADE_OUT_MS - 20);
    EXPECT_TRUE(inStack(alpha));
    advance(40);
    EXPECT_FALSE(inStack(alpha));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"btnOk onDeactive", "PanelAlpha deactive"})) << "no onActived for that showing";
}

TEST_F(PanelLifecycleTest, ACloseDuringTheFadeOutStartsItAgain) {
    alpha->start();
    finishFadeIn();
    alpha->close();
    advance(300);
    alpha->close();
    advance(PopupPanelHandler::FADE_OUT_MS - 20);
    EXPECT_TRUE(inStack(alpha)) << "it leaves 0.5 s after the last close";
    advance(40);
    EXPECT_FALSE(inStack(alpha));
}

TEST_F(PanelLifecycleTest, CloseOnANewOrClosedPanelDoesNothing) {
    alpha->close();
    advance(1000);
    EXPECT_TRUE(log.empty());
    alpha->start();
    finishFadeIn();
    alpha->close();
    finishFadeOut();
    takeLog();
    alpha->close();
    advance(1000);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(alpha->isActived());
}

TEST_F(PanelLifecycleTest, AClosedPanelStartsAgainWithoutASecondLoad) {
    alpha->start();
    finishFadeIn();
    auto clip = alpha->panel();
    alpha->close();
    finishFadeOut();
    takeLog();
    alpha->start();
    finishFadeIn();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"PanelAlpha active", "PanelAlpha actived"}));
    EXPECT_EQ(alpha->panel(), clip);
    EXPECT_TRUE(inStack(alpha));
}

TEST_F(PanelLifecycleTest, TheTopPanelBlocksInputToThePanelsBeneath) {
    alpha->start();
    finishFadeIn();
    int taps = 0;
    auto button = alpha->getInstanceSurface("btnOk");
    GestureHelper::makeClick(button, [&](const auto&) { ++taps; });
    beta->start();  // its button lies elsewhere: its blocking rectangle covers alpha's
    finishFadeIn();
    pointer.tap(*button);
    advance(300);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(alpha->isActived()) << "panels beneath stay active";

    beta->close();
    finishFadeOut();
    pointer.tap(*button);
    advance(300);
    EXPECT_EQ(taps, 1);
}

TEST_F(PanelLifecycleTest, TwoDialogsAndTheBackKey) {
    alpha->start();
    beta->start();
    finishFadeIn();
    takeLog();

    EXPECT_TRUE(pressBackKey()) << "consumed";
    advance(250);
    EXPECT_TRUE(pressBackKey());
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"PanelBeta back", "PanelBeta back"})) << "the fading dialog is still the top";
    advance(PopupPanelHandler::FADE_OUT_MS - 20);
    EXPECT_TRUE(inStack(beta)) << "the second back key restarted the fade-out";
    advance(40);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"PanelBeta deactive"}));

    EXPECT_TRUE(pressBackKey());
    finishFadeOut();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"PanelAlpha back", "PanelAlpha deactive"}));
    EXPECT_FALSE(pressBackKey()) << "an empty stack lets the system have the key";
    EXPECT_TRUE(BackKeyHandler::publish());
}

TEST_F(PanelLifecycleTest, StartingAnOpenPanelBringsItToTheTopWithOneBackKeyEntry) {
    alpha->start();
    beta->start();
    finishFadeIn();
    alpha->start();
    EXPECT_EQ(stack().back(), alpha);
    EXPECT_DOUBLE_EQ(alpha->panel()->alpha(), PopupPanelHandler::FADE_FROM);
    alpha->start();
    finishFadeIn();
    takeLog();

    pressBackKey();
    finishFadeOut();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"PanelAlpha back", "PanelAlpha deactive"}));
    pressBackKey();
    finishFadeOut();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"PanelBeta back", "PanelBeta deactive"}))
        << "alpha's callback left the stack whole";
}

TEST_F(PanelLifecycleTest, ComponentsAttachedLateAreBroughtUpAtOnceAndTheFirstUnderANameWins) {
    alpha->start();
    finishFadeIn();
    takeLog();
    auto first = std::make_shared<RecordingComponent>("btnOk", log);
    first->attach(*alpha);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"btnOk onLoaded", "btnOk onActive", "btnOk onActived"}));
    auto second = std::make_shared<RecordingComponent>("btnOk", log);
    second->attach(*alpha);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(second->handler(), alpha.get()) << "the late one keeps its owner";
    EXPECT_EQ(alpha->getComponent("btnOk"), first);

    alpha->close();
    finishFadeOut();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"btnOk onDeactive", "PanelAlpha deactive"}));
}

TEST_F(PanelLifecycleTest, VisibilityIsKeptUntilTheChildExists) {
    auto component = std::make_shared<RecordingComponent>("btnOk", log);
    component->setVisible(false).attach(*alpha);
    alpha->start();
    EXPECT_FALSE(alpha->getInstanceSurface("btnOk")->visible());
    component->setVisible(true);
    EXPECT_TRUE(alpha->getInstanceSurface("btnOk")->visible());
}

TEST_F(PanelLifecycleTest, AClassTheLibraryLacksGivesNoClipAndAnErrorLine) {
    auto missing = makePanel("PanelMissing");
    missing->start();
    missing->start();
    EXPECT_FALSE(missing->isLoaded());
    EXPECT_EQ(missing->panel(), nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(countDebugLines("PanelMissing"), 1u);
}

TEST_F(PanelLifecycleTest, AClassThatDoesNotCompileGivesNoClipAndAnErrorLineNamingTheFault) {
    auto broken = makePanel("PanelBroken");
    broken->start();
    EXPECT_FALSE(broken->isLoaded());
    EXPECT_EQ(broken->panel(), nullptr);
    EXPECT_EQ(countDebugLines("PanelBroken,does not compile:,test.json: classes.PanelBroken.children[face].draw[0].fill: "
                              "expected a colour"),
              1u);
    alpha->start();
    EXPECT_TRUE(alpha->isLoaded()) << "the other classes are made as before";
}

TEST_F(PanelLifecycleTest, ManagerCloseClosesEveryPanel) {
    alpha->start();
    beta->start();
    finishFadeIn();
    takeLog();
    PanelManager::singleton()->close();
    finishFadeOut();
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"PanelBeta deactive", "PanelAlpha deactive"}));
}

TEST_F(PanelLifecycleTest, TheAssetHelperHandsTheClipAndContextBeforeReturning) {
    std::string seen;
    auto asset = AssetHelper::makeMovieClipInternel("PanelAlpha", std::string("ctx"), [&](const auto& clip, const std::any& ctx) {
        seen = clip->getChildByName("tfTitle")->name() + " " + std::any_cast<std::string>(ctx);
    });
    EXPECT_EQ(seen, "tfTitle ctx");
    EXPECT_EQ(asset->assetSource()->parent(), asset.get());

    bool called = false;
    auto empty = AssetHelper::makeMovieClipInternel("NoSuchClass", {}, [&](const auto&, const std::any&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(empty->assetSource(), nullptr);
}

}  // namespace
}  // namespace hovrel
