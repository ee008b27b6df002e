/*
 * Checks how a person picks relays, curtains and remoter keys for a group or a scene, from the
 * plain value types up to whole screens driven by taps. The first tests feed values straight to
 * the types; the others log in with a made-up installation, open a screen with a callback and
 * compare the rows shown with the list that comes back. The panel handlers are singletons, so what
 * one opening leaves behind could show up in the next, and some tests reopen a screen to check for
 * that. Fades run on the tests' clock and have to be finished by hand.
 */
#include "installation_fixture.h"

#include "app/screens/compose/device_selection.h"
#include "app/screens/compose/mobile_group_create_step_name_panel_handler.h"
#include "app/screens/compose/mobile_group_device_setting_panel_handler.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "app/screens/screen_routes.h"
#include "app/screens/selection_members.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

using Json = rt::Json;
using Button = RelayChoice::Button;

// Walks through three lit pairs per mode with both buttons. In a group a lit Open comes with a lit
// Close, while in a scene the two exclude each other. For example, Open tapped on (0, 1) gives (1,
// 1) in a group but (1, 0) in a scene, and both stand for value 1.
TEST(RelayChoiceTest, TapsFollowTheTableOfBothModes) {
    struct Case {
        bool isScene;
        RelayChoice from;
        Button button;
        RelayChoice to;
        std::optional<int> value;
    };
    // The pair (true, false) is missing from the group rows and (true, true) from the scene rows,
    // because no tap in that mode leads there. An empty last column means that the device is no
    // longer chosen, which is not the same as value 0.
    const std::vector<Case> cases = {
        {false, {false, false}, Button::Open, {true, true}, 1},  {false, {false, false}, Button::Close, {false, true}, 0},
        {false, {true, true}, Button::Open, {false, true}, 0},   {false, {true, true}, Button::Close, {false, false}, {}},
        {false, {false, true}, Button::Open, {true, true}, 1},   {false, {false, true}, Button::Close, {false, false}, {}},
        {true, {false, false}, Button::Open, {true, false}, 1},  {true, {false, false}, Button::Close, {false, true}, 0},
        {true, {true, false}, Button::Open, {false, false}, {}}, {true, {true, false}, Button::Close, {false, true}, 0},
        {true, {false, true}, Button::Open, {true, false}, 1},   {true, {false, true}, Button::Close, {false, false}, {}},
    };
    for (const Case& c : cases) {
        // The loop shares its check lines between twelve cases, so the trace is what tells which
        // one failed.
        SCOPED_TRACE(::testing::Message() << (c.isScene ? "scene" : "group") << " from (" << c.from.open << ", "
                                        << c.from.close << ") " << (c.button == Button::Open ? "open" : "close"));
        const RelayChoice to = c.from.tapped(c.button, c.isScene);
        EXPECT_EQ(to, c.to);
        // The value needs no mode: a lit Open means 1, Close alone means 0 and a dark pair means
        // none.
        EXPECT_EQ(to.value(), c.value);
    }
    // The way back from a stored value does need the mode, since 1 lights both buttons in a group
    // and Open alone in a scene. A stored 7 lights Close, as 0 does.
    EXPECT_EQ(RelayChoice::of(1, false), (RelayChoice{true, true}));
    EXPECT_EQ(RelayChoice::of(1, true), (RelayChoice{true, false}));
    EXPECT_EQ(RelayChoice::of(7, false), (RelayChoice{false, true}));
}

TEST(DeviceSelectionTest, LooksUpAndRemovesTheLastEntryOfADeviceAndKeepsItsOwnCopy) {
    // Device "a" stands at index 0 and again at index 2, so the lookup must give 2, and the
    // removal must leave the entry with value 1 in place.
    const Json given = {{{"deviceId", "a"}, {"value", 1}}, {{"deviceId", "b"}}, {{"deviceId", "a"}, {"value", 0}}};
    DeviceSelection selection(given);
    EXPECT_EQ(selection.lastIndexOf("a"), 2u);
    EXPECT_EQ(selection.lastIndexOf("c"), std::nullopt);
    selection.removeLast("a");
    EXPECT_EQ(selection.entries(), (Json{{{"deviceId", "a"}, {"value", 1}}, {{"deviceId", "b"}}}));
    // The result is the new length, not the index: two entries were left, so the third gives 3.
    EXPECT_EQ(selection.append({{"deviceId", "c"}}), 3u);
    // Removing and appending worked on the selection's own copy, so the list it was made from
    // still has its three entries.
    EXPECT_EQ(given.size(), 3u);
    EXPECT_TRUE(DeviceSelection(Json{{"deviceId", "a"}}).entries().empty());  // not a list
}

// A group keeps relays as an object from id to value and curtains as bare ids, so a curtain's
// value is lost there. A scene keeps curtains among its relays, with their values, and collects
// the remoter keys in a list of their own.
TEST(SelectionMembersTest, GroupsAndScenesSplitTheSelectionInListOrder) {
    // The fourth entry has no nodeType and still counts as a relay. The last one has no deviceId
    // and is dropped by both splits.
    const Json selection = {
        {{"nodeType", 0}, {"deviceId", "b_4"}, {"value", 1}},
        {{"nodeType", 2}, {"deviceId", "c_4"}, {"value", 1}},
        {{"nodeType", 3}, {"deviceId", "tv_btnPowerOff"}, {"remoterId", "tv"}, {"key", "btnPowerOff"}},
        {{"deviceId", "a_4"}, {"value", 0}},
        {{"value", 1}},
    };
    const MobileGroupMembers group = MobileGroupMembers::fromSelection(selection);
    EXPECT_EQ(group.relays, (Json{{"b_4", 1}, {"a_4", 0}}));
    EXPECT_EQ(group.curtains, (std::vector<std::string>{"c_4"}));
    const MobileSceneMembers scene = MobileSceneMembers::fromSelection(selection);
    EXPECT_EQ(scene.relays, (Json{{{"deviceId", "b_4"}, {"value", 1}}, {{"deviceId", "c_4"}, {"value", 1}}, {{"deviceId", "a_4"}, {"value", 0}}}));
    EXPECT_EQ(scene.remoters, (Json{{{"remoterId", "tv"}, {"key", "btnPowerOff"}}}));
}

// Fixture for the screen tests. It reads the panel through its rows, so the expectations are
// written as what a person would see, and it collects what the callback receives.
class CompositionTest : public InstallationTest {
protected:
    using Selection = MobileGroupDeviceSettingPanelHandler;

    static const std::shared_ptr<MobileGroupCreateStepNamePanelHandler>& nameStep() {
        return MobileGroupCreateStepNamePanelHandler::singleton();
    }
    static const std::shared_ptr<Selection>& selection() { return Selection::singleton(); }

    // Opens the selection as a caller does, with a callback that records what it gets.
    void openSelection(PanelParam param) {
        // The push copies the settings, so later changes in the panel can't reach what a test
        // compares.
        param.set("cbSuccess", Selection::Callback([this](const Json& settings) { handedBack.push_back(settings); }));
        ScreenRoutes::open(&ScreenRoutes::mobileGroupCreateStepDevice, param);
        finishFadeIn();
    }
    // Reads the rows afresh on each call. Choosing a device moves its row, so an index or a row
    // taken before a tap may stand for something else afterwards.
    std::vector<std::shared_ptr<rt::MovieClip>> rows() {
        return listRows(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(selection()->getInstanceSurface(Selection::DEVICE_LIST)));
    }
    // Each row as a line: the relay's name and its lit pair, or the key with its box.
    std::vector<std::string> shownRows() {
        std::vector<std::string> lines;
        for (const auto& row : rows()) {
            // The kind of a row is told by the buttons it has: btnOpen for a relay, btnChoose for
            // a key, and neither for the divider.
            if (row->getChildByName("btnOpen")) {
                // The first digit is Open and the second Close, so "Fan 11" has both lit and "Lamp
                // 01" has Close alone.
                lines.push_back(textOf(*row, "tfDeviceName") + " " + std::to_string(state(*row, "btnOpen")) +
                                std::to_string(state(*row, "btnClose")));
            } else if (row->getChildByName("btnChoose")) {
                // A preset row has no key text, so the word "preset" stands in for it.
                const std::string key = row->getChildByName("tfRemoterKey") ? textOf(*row, "tfRemoterKey") : "preset";
                lines.push_back(textOf(*row, "tfRemoterName") + " " + key + " " + std::to_string(state(*row, "btnChoose")));
            } else {
                lines.push_back("----");
            }
        }
        return lines;
    }
    // Returns the first match from the top, which matters for a remoter with several key rows.
    std::shared_ptr<rt::MovieClip> rowNamed(const std::string& name) {
        for (const auto& row : rows())
            if (textOf(*row, "tfDeviceName") == name || textOf(*row, "tfRemoterName") == name) return row;
        // The callers dereference the result at once, so they must pass a name that is on the
        // list.
        return nullptr;
    }
    static int state(const rt::DisplayObject& row, const char* button) { return StateButtonHelper::getState(childClip(row, button)); }
    // Taps a button of the row at `index`, brought into the list's window first.
    void tapRow(int index, const char* button) {
        auto deviceList = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(selection()->getInstanceSurface(Selection::DEVICE_LIST));
        ScrollPanelHelper::scrollItem(deviceList, index);
        advance(20);
        // The rows are read after the scrolling, so the tap aims at the row where it lies now. The
        // divider counts as a row too: with four relays it has index 4 and the first key has index
        // 5.
        tapChild(*rows()[static_cast<std::size_t>(index)], button);
    }
    // Taps OK without waiting for a fade, because a refused OK leaves the panel open.
    void confirm() { tapNode(*selection()->getInstanceSurface("btnConfirm")); }

    // Holds one element per callback, so its size also tells whether OK went through and how
    // often.
    std::vector<Json> handedBack;
};

TEST_F(CompositionTest, TheNameStepRefusesNamesOutsideTheLimitsAndHandsOnTheOthers) {
    logInWithInstallation();
    std::vector<std::string> names;
    MobileGroupCreateStepNamePanelHandler::Callback cbNext = [&](const std::string& name) { names.push_back(name); };
    ScreenRoutes::open(&ScreenRoutes::mobileGroupCreateStepName, {{"cbNext", cbNext}});
    finishFadeIn();
    auto field = std::dynamic_pointer_cast<rt::TextField>(nameStep()->getInstanceSurface("tfName"));
    struct Case {
        std::string name;
        std::string refusal;
    };
    // The limits count characters, not bytes: two Chinese characters and 14 letters make 16
    // characters, which are 20 bytes in UTF-8, and the name is accepted. Seventeen letters are
    // refused.
    const std::vector<Case> cases = {
        {"", "Dear,name should be not less than 1."},
        {std::string(17, 'x'), "Dear,Name should be not more than 16."},
        {"a", ""},
        {"客厅" + std::string(14, 'x'), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->setText(c.name);
        tapNode(*nameStep()->getInstanceSurface("btnNext"));
        // For an accepted name the expected text is empty, so this also checks that no refusal
        // came up.
        EXPECT_EQ(topDialogText(), c.refusal);
        // An accepted name leaves no dialog to dismiss, whereas a refusal has to fade out before
        // the next name is typed.
        if (c.refusal.empty()) continue;
        tapOk();
        finishFadeOut();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "客厅" + std::string(14, 'x')}));
    // Handing the name on does not close the step. It stays open behind whatever the callback
    // starts, until Prev or a later success closes it.
    EXPECT_TRUE(nameStep()->isActived());
    tapNode(*nameStep()->getInstanceSurface("btnPrev"));
    finishFadeOut();
    ScreenRoutes::open(&ScreenRoutes::mobileGroupCreateStepName, {});
    finishFadeIn();
    // The handler and its field outlive the closing, so the last accepted name would still stand
    // here if opening the step did not clear it.
    EXPECT_EQ(field->text(), "");
}

TEST_F(CompositionTest, ReconfiguringListsTheMembersFirstInTheirOrderAndTheOtherRelaysById) {
    logInWithInstallation();
    // FOREIGN is not among the installation's relays. It gets no row, yet it must come back at its
    // old place between the other two.
    const Json slaves = {{{"deviceId", FAN}, {"value", 1}}, {{"deviceId", FOREIGN}, {"value", 1}}, {{"deviceId", LAMP}, {"value", 0}}};
    openSelection({{"slaves", slaves}});
    // Fan and Lamp come first in the order of the list given, with 1 shown as "11" and 0 as "01".
    // The two that are not members follow by id, both dark.
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"Fan 11", "Lamp 01", "Curtain 00", "unnamed 00"}));
    confirm();
    // An assertion rather than an expectation, because the next check reads element 0, which an
    // empty list does not have.
    ASSERT_EQ(handedBack.size(), 1u);
    // Each shown entry learnt its node's definition; the relay of another gateway went back as it came.
    EXPECT_EQ(handedBack[0], (Json{{{"deviceId", FAN}, {"value", 1}, {"nodeType", 0}},
                                   {{"deviceId", FOREIGN}, {"value", 1}},
                                   {{"deviceId", LAMP}, {"value", 0}, {"nodeType", 0}}}));
    finishFadeOut();
    EXPECT_FALSE(selection()->isActived());
    EXPECT_EQ(slaves.size(), 3u);
    EXPECT_FALSE(slaves[0].contains("nodeType"));  // the caller's list stays as it was
}

TEST_F(CompositionTest, RelaysChosenInTurnComeFirstInThatOrderAndOkHandsTheirEntriesBack) {
    logInWithInstallation();
    openSelection({});
    // With nothing chosen the order is by device id, which is why the row called "unnamed" is not
    // sorted by its name.
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"Lamp 00", "Fan 00", "Curtain 00", "unnamed 00"}));
    tapChild(*rowNamed("unnamed"), "btnOpen");
    tapChild(*rowNamed("Curtain"), "btnClose");
    tapChild(*rowNamed("Fan"), "btnOpen");
    tapChild(*rowNamed("Fan"), "btnOpen");  // both lit: Open alone goes dark, value 0
    // Fan keeps its third place although its value changed from 1 to 0: the place follows the
    // first choice, not the last tap.
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"unnamed 11", "Curtain 01", "Fan 01", "Lamp 00"}));
    tapChild(*rowNamed("Curtain"), "btnClose");  // no longer chosen
    // Curtain had Close alone lit, so a second Close clears the pair. The row then falls back
    // among the unchosen ones, where its id puts it behind Lamp.
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"unnamed 11", "Fan 01", "Lamp 00", "Curtain 00"}));
    confirm();
    ASSERT_EQ(handedBack.size(), 1u);
    // The entries come in the order of choosing. An entry made by a tap carries the node's type
    // along with its id and value.
    EXPECT_EQ(handedBack[0], (Json{{{"nodeType", 4}, {"deviceId", IR_LIGHT}, {"value", 1}},
                                   {{"nodeType", 0}, {"deviceId", FAN}, {"value", 0}}}));
}

TEST_F(CompositionTest, ADuplicateEntryShowsAndEditsTheLastAndTheEarlierGoesBackUnchanged) {
    logInWithInstallation();
    // Both entries name the same relay, the first with 1 and the second with 0. The row shows the
    // second, hence "Lamp 01".
    openSelection({{"slaves", Json{{{"deviceId", LAMP}, {"value", 1}}, {{"deviceId", LAMP}, {"value", 0}}}}});
    EXPECT_EQ(shownRows().front(), "Lamp 01");
    tapChild(*rowNamed("Lamp"), "btnOpen");
    confirm();
    ASSERT_EQ(handedBack.size(), 1u);
    // Open turned (0, 1) into (1, 1), so the last entry goes from 0 to 1 and gains its nodeType.
    // The earlier entry has no nodeType, which shows that it was not touched.
    EXPECT_EQ(handedBack[0], (Json{{{"deviceId", LAMP}, {"value", 1}}, {{"nodeType", 0}, {"deviceId", LAMP}, {"value", 1}}}));
}

TEST_F(CompositionTest, SceneModeListsTheKeysAScenePressesBelowTheRelays) {
    logInWithInstallation();
    // A key is stored under the remoter's id, an underscore and the key's name, with no value:
    // being on the list is what makes it chosen.
    openSelection({{"isScene", true}, {"slaves", Json{{{"deviceId", LAMP}, {"value", 1}},
                                                       {{"deviceId", std::string(AIR) + "_btnAir3"}}}}});
    // Lamp shows "10" because this is a scene; in a group the same value 1 would show "11". Below
    // the divider the chosen key comes first as well.
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"Lamp 10", "Fan 00", "Curtain 00", "unnamed 00", "----",
                                                     "Air preset 1", "Air OFF 0", "TV ON/OFF 0"}));
    // Two rows are called "Air", and the preset is the one with a "mode" child. Starting from the
    // named row keeps the pointer set even if the loop finds none.
    auto preset = rowNamed("Air");
    for (const auto& row : rows())
        if (row->getChildByName("mode")) preset = row;
    EXPECT_EQ(childClip(*preset, "mode")->currentFrame(), 3);
    EXPECT_EQ(childClip(*preset, "wind")->currentFrame(), 3);
    EXPECT_EQ(textOf(*preset, "tfTemp"), "24");

    tapRow(7, "btnChoose");  // the TV's power key
    tapRow(5, "btnChoose");  // the preset is no longer chosen
    // In a scene a second tap on a lit Open clears the pair, so Lamp leaves the selection. In a
    // group it would have stayed with value 0.
    tapRow(0, "btnOpen");
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"Lamp 00", "Fan 00", "Curtain 00", "unnamed 00", "----",
                                                     "TV ON/OFF 1", "Air preset 0", "Air OFF 0"}));
    confirm();
    ASSERT_EQ(handedBack.size(), 1u);
    // What is left is the key chosen by tapping. Its entry names the remoter and the key
    // separately as well as joined in the deviceId.
    EXPECT_EQ(handedBack[0], (Json{{{"nodeType", 3}, {"deviceId", std::string(TV) + "_btnPowerOff"}, {"remoterId", TV}, {"key", "btnPowerOff"}}}));
}

TEST_F(CompositionTest, OkRefusesTheDemoAccountAndDoesNothingWithoutTheAccountRecord) {
    // Logged in this way, the account counts as the demo one, as the refusal below shows.
    logInWithInstallation(2);
    openSelection({});
    tapChild(*rowNamed("Lamp"), "btnOpen");
    confirm();
    EXPECT_EQ(topDialogText(), "The demo account can not use function!");
    tapOk();
    EXPECT_TRUE(handedBack.empty());
    EXPECT_TRUE(selection()->isActived());
    // The refusal costs nothing of the choice made: the panel stays open and still holds Lamp's
    // entry.
    EXPECT_EQ(selection()->settings().size(), 1u);

    // Takes the owner's record away while the panel is open. OK then neither calls back nor closes
    // the panel.
    AccessorFactory::singleton().deserialize(Json{{"accessorType", 131}, {"id", "owner"}, {"version", 2}, {"erased", true}});
    confirm();
    EXPECT_TRUE(handedBack.empty());
    EXPECT_TRUE(selection()->isActived());
}

TEST_F(CompositionTest, BackClosesWithoutCallingBackAndTheNextStartBeginsAfresh) {
    logInWithInstallation();
    openSelection({{"slaves", Json{{{"deviceId", LAMP}, {"value", 1}}}}});
    tapNode(*selection()->getInstanceSurface("btnCancel"));
    finishFadeOut();
    EXPECT_TRUE(handedBack.empty());
    // The settings are gone once the fade has ended, not merely hidden, so the next opening can't
    // inherit Lamp's 1.
    EXPECT_TRUE(selection()->settings().empty());
    openSelection({});
    EXPECT_EQ(shownRows().front(), "Lamp 00");
}

TEST_F(CompositionTest, NewAreaOnTheHomeScreenSendsTheNewGroupAndClosesTheNameStepOnceAccepted) {
    logInWithInstallation();
    auto homeList = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
        GroupManagerPanelHandler::singleton()->getInstanceSurface(HomePanelHandler::GROUP_LIST));
    // The last item of the home list is the one that starts a new group.
    tapNode(*listRows(homeList).back());
    finishFadeIn();
    ASSERT_TRUE(nameStep()->isActived());
    std::dynamic_pointer_cast<rt::TextField>(nameStep()->getInstanceSurface("tfName"))->setText("Study");
    tapNode(*nameStep()->getInstanceSurface("btnNext"));
    finishFadeIn();
    ASSERT_TRUE(selection()->isActived());
    EXPECT_FALSE(selection()->isScene());
    tapChild(*rowNamed("Curtain"), "btnOpen");
    tapChild(*rowNamed("Lamp"), "btnClose");
    confirm();
    const auto requests = requestsOf("mobile_group_configure");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["name"], "Study");
    // The request has the group's shape: relays as an object from id to value, curtains as a list
    // of ids. Curtain was opened with value 1, but that value is not sent.
    EXPECT_EQ(requests[0]["slaves"], (Json{{LAMP, 0}}));
    EXPECT_EQ(requests[0]["curtains"], (Json{CURTAIN}));
    // A new group has no id yet, so the request must not carry one.
    EXPECT_FALSE(requests[0].contains("id"));
    finishFadeOut();
    // The selection closes on OK, but the name step waits for the answer to the request.
    EXPECT_TRUE(nameStep()->isActived());
    // The answer has to repeat the request's seq to be matched with it; result 0 is the acceptance
    // that closes the name step.
    answerResult(requests[0]["seq"].get<int>(), 0, {{"objects", Json::array()}});
    advance(0);
    finishFadeOut();
    EXPECT_FALSE(nameStep()->isActived());
}

}  // namespace
}  // namespace hovrel::testing
