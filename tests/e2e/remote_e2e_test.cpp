// The remote pads against the development server: a type-1 account opens its
// Study, presses learned keys, relearns keys through the IR controller picker
// and the learning dialog, adds favourites, air presets and remote controls,
// and browses channels.

#include "app/dialogs/confirm_panel_handler.h"
#include "app/screens/area/group_device_manager_ovane_panel_handler.h"
#include "app/screens/home/group_manager_ovane_panel_handler.h"
#include "app/screens/remote/ir_learn_panel_handler.h"
#include "app/screens/remote/ir_wait_panel_handler.h"
#include "app/screens/remote/remoter_add_favorite_panel_handler.h"
#include "app/screens/remote/remoter_add_panel_handler.h"
#include "app/screens/remote/remoter_air_configure_panel_handler.h"
#include "framework/ui/helper/state_button_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"
#include "screen_end_to_end_test.h"

#include <gtest/gtest.h>

#include <functional>

namespace hovrel::testing {
namespace {

// Both ids must match those of the development server: the first is compared with the irDeviceId
// of requests, the second is sent in an event and expected back in a save.
const std::string STUDY_IR = "00:12:4B:00:1A:00:01:07_4";
const std::string BEDROOM_IR = "00:12:4B:00:1A:00:01:08_4";

// Each test begins with openStudy, since the other helpers look for tabs and pads on the screen it
// opens. Helpers that use ASSERT or FAIL return void, as those macros leave the function with a
// plain return; the others hand back null or false for the test to check.
class RemoteEndToEndTest : public ScreenEndToEndTest {
protected:
    static const std::shared_ptr<GroupDeviceManagerOvanePanelHandler>& area() {
        return GroupDeviceManagerOvanePanelHandler::singleton();
    }
    static std::shared_ptr<rt::DisplayObjectContainer> listOf(const PanelHandler& panel, const char* instance) {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel.getInstanceSurface(instance));
    }
    // Logs "ovane" in and opens the Study from the home screen.
    void openStudy() {
        ASSERT_TRUE(logInAs("ovane", "ovane123"));
        const auto rows = listItems(listOf(*GroupManagerOvanePanelHandler::singleton(), "groupList"));
        ASSERT_FALSE(rows.empty());
        tap(*rows.front()->getChildByName("btnSetting"));
        ASSERT_TRUE(runUntil([] { return area()->isActived(); }));
        // The active screen may not have its remote controls yet, so their tabs are awaited by
        // caption before a test looks for one.
        ASSERT_TRUE(runUntil([this] { return tab("TV") && tab("Media box") && tab("Air conditioner"); }));
        settle();
    }
    // Gives the first tab with this caption, or null while there is none, which lets runUntil use
    // it as a condition.
    std::shared_ptr<rt::MovieClip> tab(const std::string& caption) {
        for (const auto& item : listItems(listOf(*area(), GroupDeviceManagerOvanePanelHandler::MENU_LIST)))
            if (textOf(*item, "tfCaption") == caption) return item;
        return nullptr;
    }
    std::vector<std::string> tabCaptions() {
        std::vector<std::string> captions;
        for (const auto& item : listItems(listOf(*area(), GroupDeviceManagerOvanePanelHandler::MENU_LIST)))
            captions.push_back(textOf(*item, "tfCaption"));
        return captions;
    }
    // Taps the tab of `caption` and gives the pad its page shows, found by one of its keys.
    std::shared_ptr<rt::MovieClip> showPad(const std::string& caption, const char* keyName) {
        auto found = tab(caption);
        if (!found) return nullptr;
        // A tab outside the strip's window cannot be hit by a tap, so it is brought into view
        // first.
        revealTab(found);
        tap(*found);
        return padWith(*area()->panel(), keyName);
    }
    // Drags the tab strip, as a finger would, until `tab` lies wholly inside its window.
    void revealTab(const std::shared_ptr<rt::MovieClip>& shown) {
        // Both boxes are taken in the same coordinate space and can be compared directly. With a
        // window from 0 to 600 and a tab from 650 to 750, the right edge is outside, so step is
        // -200 and the drag goes from 300 to 100. If the strip follows the finger, the tab then
        // lies at 450 to 550 and the next round returns. A tab cut off on the left is pulled the
        // other way. After six drags the helper gives up silently.
        auto strip = listOf(*area(), GroupDeviceManagerOvanePanelHandler::MENU_LIST);
        const auto window = strip->getChildByName("maskContainer")->getBounds(nullptr);
        for (int attempt = 0; attempt < 6; ++attempt) {
            const auto box = shown->getBounds(nullptr);
            if (box.x >= window.x && box.x + box.width <= window.x + window.width) return;
            const double y = window.y + window.height / 2;
            const double step = box.x + box.width > window.x + window.width ? -200 : 200;
            pointer->drag({window.x + window.width / 2, y}, {window.x + window.width / 2 + step, y});
            settle();
        }
    }
    // Searches depth first for a container that directly holds both the wanted key and
    // btnPowerOff; the second condition tells a pad from other containers with a child of that
    // name. A container is tested before its children, so the outermost match wins.
    static std::shared_ptr<rt::MovieClip> padWith(const rt::DisplayObjectContainer& parent, const char* keyName) {
        for (int i = 0; i < parent.numChildren(); ++i) {
            auto child = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(parent.getChildAt(i));
            if (!child) continue;
            if (child->getChildByName(keyName) && child->getChildByName("btnPowerOff"))
                return std::dynamic_pointer_cast<rt::MovieClip>(parent.getChildAt(i));
            if (auto deeper = padWith(*child, keyName)) return deeper;
        }
        return nullptr;
    }
    static std::shared_ptr<rt::MovieClip> key(const rt::MovieClip& pad, const char* name) {
        return std::dynamic_pointer_cast<rt::MovieClip>(pad.getChildByName(name));
    }
    // Requests add up over the whole test, so count is a total and not the number of new ones: the
    // second ir_operate is awaited with 2.
    bool waitForRequestCount(const std::string& opcode, std::size_t count) {
        return runUntil([&] { return requestsOf(opcode).size() >= count; });
    }
    // Waits for a message dialog with `text` on top, at rest.
    bool waitForMessage(const std::string& text) {
        // Another dialog on top does not end the wait; only the exact text does.
        const bool shown = runUntil([&] { return topDialog() && topDialog()->info() == text; });
        settle();
        return shown;
    }
    // Taps OK of the dialog on top and waits until it has gone.
    void dismiss() {
        // Compared with the remembered dialog and not with null, since another dialog may come up
        // or lie underneath.
        const auto shown = topDialog();
        tapOk();
        ASSERT_TRUE(runUntil([&] { return topDialog() != shown; }));
        settle();
    }
    // Chooses the IR controller of `caption` in the open picker.
    void pickController(const std::string& caption) {
        const auto& picker = IrWaitPanelHandler::singleton();
        // An active picker may still be filling its list, so both controllers are awaited before
        // one is chosen.
        ASSERT_TRUE(runUntil([&] { return picker->isActived() && listItems(listOf(*picker, "irList")).size() == 2; }));
        settle();
        // The return after the tap skips the FAIL below, which is reached only when no caption
        // matches.
        for (const auto& item : listItems(listOf(*picker, "irList")))
            if (textOf(*item, "tfCaption") == caption) return tap(*item);
        FAIL() << "no controller " << caption;
    }
};

// A tap on a key sends its code, while press on it starts the relearning. The key's state is 1 as
// long as it has no code and 0 once it has one, so the test follows btnGuide from 1 to 0 and then
// taps it to see slot 8 being sent.
TEST_F(RemoteEndToEndTest, ALearnedKeySendsItsCodeAndAKeyIsRelearnedThroughThePickerAndTheLearningDialog) {
    openStudy();
    auto pad = showPad("TV", "btnBrower");
    ASSERT_TRUE(pad);
    tap(*key(*pad, "btnPowerOff"));
    ASSERT_TRUE(waitForRequestCount("ir_operate", 1));
    EXPECT_EQ(requestsOf("ir_operate")[0]["irDeviceId"], STUDY_IR);
    EXPECT_EQ(requestsOf("ir_operate")[0]["irSeqIds"], (Json{0}));

    auto guide = key(*pad, "btnGuide");
    EXPECT_EQ(StateButtonHelper::getState(guide), 1);
    press(*guide);
    pickController("Study IR");
    ASSERT_TRUE(waitForRequestCount("ir_learn", 1));
    EXPECT_EQ(requestsOf("ir_learn")[0]["irDeviceId"], STUDY_IR);
    EXPECT_EQ(requestsOf("ir_learn")[0]["code_id"], 8);  // the lowest free slot of the Study IR
    ASSERT_TRUE(waitForMessage("IR Learning succeed!"));
    const auto saved = requestsOf("remoter_save_asso");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["key"], "btnGuide");
    EXPECT_EQ(saved[0]["ir_idx"], 8);
    dismiss();
    EXPECT_TRUE(runUntil([&] { return StateButtonHelper::getState(guide) == 0; }));
    EXPECT_TRUE(runUntil([] { return !IrLearnPanelHandler::singleton()->isActived(); }));
    // Learning first sends enable_ir with false, as the failure test below checks, so the last one
    // must be true again or the controllers would stay disabled.
    EXPECT_EQ(requestsOf("enable_ir").back()["enable"], true);

    tap(*guide);
    ASSERT_TRUE(waitForRequestCount("ir_operate", 2));
    EXPECT_EQ(requestsOf("ir_operate")[1]["irSeqIds"], (Json{8}));
}

TEST_F(RemoteEndToEndTest, AFavouriteChannelAndAnAirPresetAreAddedAndComeBackOnThePads) {
    openStudy();
    auto tv = showPad("TV", "btnBrower");
    ASSERT_TRUE(tv);
    auto favorites = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(tv->getChildByName("favorites"));
    // The last entry opens the dialog for adding, so 4 means three favourites and that entry.
    ASSERT_TRUE(runUntil([&] { return listItems(favorites).size() == 4; }));
    tap(*listItems(favorites).back());
    const auto& favorite = RemoterAddFavoritePanelHandler::singleton();
    ASSERT_TRUE(favorite->isActived());
    typeInto(*favorite, "tfName", "Kids");
    typeInto(*favorite, "tfChannel", "21");
    tapChild(*favorite, "btnConfirm");
    ASSERT_TRUE(waitForMessage("Operation succeed!"));
    ASSERT_EQ(requestsOf("remoter_save_favorite").size(), 1u);
    // Channel 21 becomes the codes 2 and 1 in the order of its digits, followed by a 3.
    EXPECT_EQ(requestsOf("remoter_save_favorite")[0]["codes"], (Json{2, 1, 3}));
    dismiss();
    ASSERT_TRUE(runUntil([&] { return listItems(favorites).size() == 5; }));
    // Index 3 of the five entries: the new favourite goes behind the three old ones and before the
    // entry for adding.
    EXPECT_EQ(textOf(*listItems(favorites)[3], "tfCaption"), "Kids");

    auto air = showPad("Air conditioner", "btnAir0");
    ASSERT_TRUE(air);
    auto preset = key(*air, "btnAir5");
    EXPECT_EQ(StateButtonHelper::getState(preset), 1);
    press(*preset);
    const auto& configure = RemoterAirConfigurePanelHandler::singleton();
    ASSERT_TRUE(configure->isActived());
    tapChild(*configure, "btnMode2");
    tapChild(*configure, "btnWind3");
    typeInto(*configure, "tfTemp", "23");
    tapChild(*configure, "btnConfirm");
    ASSERT_TRUE(runUntil([] { return IrWaitPanelHandler::singleton()->isActived(); }));
    settle();
    // The configuration key of the controller itself chooses it.
    EXPECT_EQ(control().sendEvent("ir_press", {{"irId", BEDROOM_IR}}), 1);
    ASSERT_TRUE(waitForMessage("Air.c setting succeed!"));
    const auto saved = requestsOf("remoter_save_custom");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["key"], "btnAir5");
    EXPECT_EQ(saved[0]["ir_id"], BEDROOM_IR);
    // Each value comes from one input above: btnMode2 gives mode 2, btnWind3 gives wind 3, and the
    // typed text "23" is sent as the number 23.
    EXPECT_EQ(saved[0]["configure"], (Json{{"mode", 2}, {"temp", 23}, {"wind", 3}}));
    dismiss();
    // Only after the save does the key change from 1 to 0 and show the preset: 23 as its
    // temperature and frame 4 for mode 2.
    ASSERT_TRUE(runUntil([&] { return StateButtonHelper::getState(preset) == 0; }));
    EXPECT_EQ(textOf(*preset, "tfTemp"), "23");
    EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(preset->getChildByName("mode"))->currentFrame(), 4);
}

TEST_F(RemoteEndToEndTest, ARemoteControlOfEachTypeIsAdded) {
    openStudy();
    // The order matters: the check below expects the remoter_type of each request to equal its
    // position here, so TV is 0, Other is 1 and Air.C is 2.
    const std::vector<std::pair<std::string, const char*>> added = {{"Box", "TV"}, {"Lamp", "Other"}, {"Cooler", "Air.C"}};
    for (const auto& [name, type] : added) {
        SCOPED_TRACE(name);
        // Looked up anew in each round, because every added remote control changes the strip.
        revealTab(tab("New remoter..."));
        tap(*tab("New remoter..."));
        std::shared_ptr<rt::DisplayObject> addButton;
        // A std::function and not auto, because the lambda calls itself through the captured
        // variable. It walks the page depth first and gives the first child named btnAdd, or null.
        std::function<std::shared_ptr<rt::DisplayObject>(const rt::DisplayObjectContainer&)> find =
            [&](const rt::DisplayObjectContainer& parent) -> std::shared_ptr<rt::DisplayObject> {
            for (int i = 0; i < parent.numChildren(); ++i) {
                auto child = parent.getChildAt(i);
                if (child->name() == "btnAdd") return child;
                if (auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child))
                    if (auto deeper = find(*container)) return deeper;
            }
            return nullptr;
        };
        addButton = find(*area()->panel());
        ASSERT_TRUE(addButton);
        tap(*addButton);
        const auto& dialog = RemoterAddPanelHandler::singleton();
        ASSERT_TRUE(dialog->isActived());
        for (const auto& item : listItems(listOf(*dialog, "typeList")))
            if (textOf(*item, "tfCaption") == type) tap(*item);
        typeInto(*dialog, "tfName", name);
        tapChild(*dialog, "btnConfirm");
        // The copy name = name is needed because name is a structured binding, which a lambda
        // cannot portably capture by reference before C++20.
        ASSERT_TRUE(runUntil([&, name = name] { return tab(name) != nullptr; }));
        settle();
        EXPECT_FALSE(dialog->isActived());
    }
    const auto requests = requestsOf("remoter_add");
    ASSERT_EQ(requests.size(), 3u);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i]["remoter_type"], static_cast<int>(i));
        EXPECT_EQ(requests[i]["groupId"], "mobile_group_study");
    }
    // New tabs are appended in the order of adding, and "New remoter..." stays last.
    EXPECT_EQ(tabCaptions(), (std::vector<std::string>{"Switch", "Curtain", "Scene", "TV", "Media box", "Air conditioner",
                                                       "Box", "Lamp", "Cooler", "New remoter..."}));
}

// The steps follow the order of a relearning: removal of the old code, picker, learning, save. All
// use the same key, which therefore must still be without a code after each failure. The traces
// share one scope and add up, so a failure prints the earlier ones too and the latest names the
// step.
TEST_F(RemoteEndToEndTest, TheRelearningEndsAtAFailureOfEachStep) {
    openStudy();
    auto pad = showPad("TV", "btnBrower");
    ASSERT_TRUE(pad);
    auto sleepKey = key(*pad, "btnSleep");
    const auto& picker = IrWaitPanelHandler::singleton();
    const auto& learning = IrLearnPanelHandler::singleton();

    SCOPED_TRACE("the removal is refused");
    // Set before the press, because the press itself sends the removal.
    control().refuseNext("remoter_delete_asso", -1);
    press(*sleepKey);
    ASSERT_TRUE(waitForMessage("Sorry, the server is busy!"));
    dismiss();
    settle();
    EXPECT_FALSE(picker->isActived());

    SCOPED_TRACE("the picker is left");
    press(*sleepKey);
    ASSERT_TRUE(runUntil([&] { return picker->isActived(); }));
    settle();
    tapChild(*picker, "btnReturn");
    EXPECT_TRUE(runUntil([&] { return !picker->isActived(); }));
    EXPECT_TRUE(requestsOf("ir_learn").empty());

    SCOPED_TRACE("the learning request is refused");
    control().refuseNext("ir_learn", -16);
    press(*sleepKey);
    pickController("Study IR");
    ASSERT_TRUE(runUntil([&] { return topDialog() != nullptr; }));
    settle();  // the request layer's error dialog
    // The controllers stay disabled while the error dialog is open; closing it is what sends
    // enable_ir with true, which the wait after dismiss checks.
    EXPECT_EQ(requestsOf("enable_ir").back()["enable"], false);
    dismiss();
    ASSERT_TRUE(runUntil([&] { return requestsOf("enable_ir").back()["enable"] == true; }));
    EXPECT_FALSE(learning->isActived());

    SCOPED_TRACE("the learning fails, then the dialog is left");
    // Unlike the step before, the ir_learn request is accepted here and the failure is reported
    // afterwards. The learning dialog therefore stays open behind the message, and the test has to
    // leave it with btnReturn.
    control().failNextLearning();
    press(*sleepKey);
    pickController("Study IR");
    ASSERT_TRUE(waitForMessage("IR learning fail."));
    EXPECT_TRUE(learning->isActived());
    dismiss();
    EXPECT_TRUE(learning->isActived());
    // The list still holds the enable_ir requests of the earlier steps, so the test counts them
    // and waits for one more before it reads the last.
    const auto enables = requestsOf("enable_ir").size();
    tapChild(*learning, "btnReturn");
    EXPECT_TRUE(runUntil([&] { return !learning->isActived(); }));
    ASSERT_TRUE(waitForRequestCount("enable_ir", enables + 1));
    EXPECT_EQ(requestsOf("enable_ir").back()["enable"], true);
    // Covers all steps so far: none of them may have saved a code.
    EXPECT_TRUE(requestsOf("remoter_save_asso").empty());

    SCOPED_TRACE("the save is refused");
    control().refuseNext("remoter_save_asso", -1);
    press(*sleepKey);
    pickController("Study IR");
    ASSERT_TRUE(waitForMessage("Sorry, the server is busy!"));
    dismiss();
    EXPECT_TRUE(learning->isActived());
    // The refused save is sent once and not repeated, and the key keeps its state 1.
    EXPECT_EQ(requestsOf("remoter_save_asso").size(), 1u);
    EXPECT_EQ(StateButtonHelper::getState(sleepKey), 1);
}

TEST_F(RemoteEndToEndTest, BrowsingRepeatsTheUpKeyUntilAnotherTabIsTapped) {
    openStudy();
    auto pad = showPad("TV", "btnBrower");
    ASSERT_TRUE(pad);
    auto browser = key(*pad, "btnBrower");
    tap(*browser);
    EXPECT_EQ(StateButtonHelper::getState(browser), 1);
    // Starting to browse sends nothing at once; the first code follows after a pause, within the
    // 8000 allowed below.
    EXPECT_TRUE(requestsOf("ir_operate").empty());
    ASSERT_TRUE(runUntil([&] { return requestsOf("ir_operate").size() == 1; }, 8000));
    EXPECT_EQ(requestsOf("ir_operate")[0]["irSeqIds"], (Json{4}));  // btnUp's slot

    revealTab(tab("Media box"));
    tap(*tab("Media box"));
    ASSERT_TRUE(runUntil([&] { return StateButtonHelper::getState(browser) == 0; }, 8000));
    // The condition is never true, so this simply lets the application run for 5500 and the result
    // is ignored. If browsing were still going on, a further ir_operate could arrive in that time
    // and raise the count above 1.
    runUntil([] { return false; }, 5500);
    EXPECT_EQ(requestsOf("ir_operate").size(), 1u);
}

}  // namespace
}  // namespace hovrel::testing
