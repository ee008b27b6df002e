/*
 * Tests the rules behind the key screens without any screen or login. They are the choice of a
 * screen for a pressed key, the effect of taps on a group row, and the single choice of an
 * associated relay. The first two are tables run through plain functions, while the last follows
 * one SlaveChoice object through its states.
 */
#include "app/objects/accessor_wrapper.h"
#include "app/objects/node.h"
#include "app/screens/keys/group_row_rule.h"
#include "app/screens/keys/key_press_route.h"
#include "app/screens/keys/slave_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace hovrel::testing {
namespace {

TEST(KeyPressRouteTest, APressOpensTheScreenOfItsSwitchAndKeyKind) {
    constexpr auto RELAY = AccessorWrapper::ACCESSOR_TYPE_RELAY;
    constexpr auto AREA = AccessorWrapper::ACCESSOR_TYPE_AREA;
    constexpr auto SCENE = AccessorWrapper::ACCESSOR_TYPE_SCENE;
    constexpr auto IR = AccessorWrapper::ACCESSOR_TYPE_IR;
    struct Case {
        int definition;
        std::uint32_t type;
        KeyScreen screen;
    };
    // The switch decides first. On relay and IR switches the key's type selects between group
    // setting and association, whereas a virtual switch leads to its own screen for a relay and an
    // area key alike.
    const Case cases[] = {
        {Node::NODE_DEFINE_RELAY, AREA, KeyScreen::GroupSetting},     {Node::NODE_DEFINE_IRSWITCH, SCENE, KeyScreen::GroupSetting},
        {Node::NODE_DEFINE_RELAY, RELAY, KeyScreen::Associate},       {Node::NODE_DEFINE_IRSWITCH, RELAY, KeyScreen::Associate},
        {Node::NODE_DEFINE_RELAY, IR, KeyScreen::None},               {Node::NODE_DEFINE_VSWITCH, RELAY, KeyScreen::VirtualAssociate},
        {Node::NODE_DEFINE_VSWITCH, AREA, KeyScreen::VirtualAssociate}, {Node::NODE_DEFINE_SOCKET, RELAY, KeyScreen::None},
        {Node::NODE_DEFINE_CURTAIN, RELAY, KeyScreen::None},          {Node::NODE_DEFINE_IR, IR, KeyScreen::None},
        {9, RELAY, KeyScreen::None},
    };
    for (const auto& [definition, type, screen] : cases) {
        SCOPED_TRACE(::testing::Message() << "definition " << definition << ", type " << type);
        EXPECT_EQ(keyScreenFor(definition, type), screen);
    }
}

TEST(GroupRowRuleTest, TapsWalkTheRowsThroughTheRuleOfTheKey) {
    using Look = GroupRowLook;
    // One tap and its result: `onButton` is true for ON and false for OFF, and `entry` is the
    // value to store, with nullopt meaning that the relay leaves the group. An empty look has
    // neither button lit.
    struct Step {
        bool onButton;
        std::optional<int> entry;
        Look look;
    };
    struct Case {
        GroupRule rule;
        std::optional<int> stored;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        // Area key: none, ON (both lit), OFF only, none by ON, ON, OFF.
        {GroupRule::Area, std::nullopt, {{true, 1, {true, true}}, {true, 0, {false, true}}, {false, std::nullopt, {}}}},
        {GroupRule::Area, std::nullopt, {{false, 0, {false, true}}, {true, 1, {true, true}}, {false, std::nullopt, {}}}},
        // Scene: ON and OFF exclude each other.
        {GroupRule::Scene, 0, {{true, 1, {true, false}}, {false, 0, {false, true}}, {false, std::nullopt, {}}}},
        {GroupRule::Scene, 1, {{true, std::nullopt, {}}, {true, 1, {true, false}}}},
        // A stored value other than 1 shows as OFF only.
        {GroupRule::Area, 5, {{false, std::nullopt, {}}}},
        {GroupRule::Scene, 5, {{true, 1, {true, false}}}},
    };
    for (const auto& [rule, stored, steps] : cases) {
        SCOPED_TRACE(::testing::Message() << (rule == GroupRule::Area ? "area" : "scene") << ", stored " << stored.value_or(-1));
        Look look = groupRowLook(rule, stored);
        if (stored) {
            // ON is lit for the value 1. OFF is lit for other values, and in an area also for 1: a
            // stored 1 gives both buttons in an area but ON alone in a scene, and a 5 gives OFF
            // alone in either.
            EXPECT_EQ(look, (Look{*stored == 1, *stored != 1 || rule == GroupRule::Area}));
        }
        for (const auto& step : steps) {
            // The rule sees the current look, not the stored value, so each result is turned into
            // a look for the next tap. In the first area case ON stores 1 and lights both, ON
            // again stores 0 and leaves OFF, and OFF then removes the entry.
            const auto entry = tapGroupRow(rule, step.onButton, look);
            EXPECT_EQ(entry, step.entry);
            look = groupRowLook(rule, entry);
            EXPECT_EQ(look, step.look);
        }
    }
}

TEST(SlaveChoiceTest, NothingIsChosenOrSentBeforeTheMasterWasReadAndAClearedChoiceIsKeptApart) {
    SlaveChoice choice;
    // A tap before the master was read is dropped, not remembered for later.
    choice.tap("a");
    EXPECT_FALSE(choice.ready());
    EXPECT_FALSE(choice.chosen("a"));

    choice.read("unknown");
    ASSERT_TRUE(choice.ready());
    EXPECT_EQ(choice.slave(), "unknown");  // sent unchanged when the list is not touched
    choice.tap("a");
    EXPECT_TRUE(choice.chosen("a"));
    choice.tap("b");
    EXPECT_FALSE(choice.chosen("a"));
    EXPECT_EQ(choice.slave(), "b");
    // Tapping the chosen relay again clears the choice, but ready() stays true. That is how a
    // deliberate "none" differs from a master not yet read.
    choice.tap("b");
    EXPECT_TRUE(choice.ready());
    EXPECT_EQ(choice.slave(), std::nullopt);  // cleared: sent as null

    // A reset goes back to the unread state, so read must come again before taps count.
    choice.reset();
    EXPECT_FALSE(choice.ready());
}

}  // namespace
}  // namespace hovrel::testing
