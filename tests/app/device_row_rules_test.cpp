/*
 * Tests the pure functions behind the device lists, with rows given as plain vectors of looks, so
 * the colour, caption and rebuild rules are checked without a screen.
 */
#include "app/screens/devices/device_row_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace hovrel {
namespace {

constexpr int N = DEVICE_ROW_NORMAL;
constexpr int P = DEVICE_ROW_PICKED;
constexpr int T = DEVICE_ROW_TAPPED;

TEST(DeviceRowRulesTest, ATapTurnsTheRowBlueAndTheOthersNormalUnlessItWasPickedOut) {
    struct Case {
        std::vector<int> before;
        std::size_t tapped;
        bool keepPicked;
        std::vector<int> after;
    };
    // In the second case row 2 is tapped while row 0 is orange and row 1 blue: both go back to
    // normal, since one tap leaves a single marked row.
    const std::vector<Case> cases = {
        {{N, N, N}, 1, true, {N, T, N}},
        {{P, T, N}, 2, true, {N, N, T}},  // orange ones go normal too
        {{P, N}, 0, true, {P, N}},        // an orange row stays orange
        {{P, N}, 0, false, {T, N}},       // the offline list knows no orange
    };
    for (const auto& c : cases) EXPECT_EQ(looksAfterTap(c.before, c.tapped, c.keepPicked), c.after);
}

TEST(DeviceRowRulesTest, AKeyPicksOutItsRowsKeepsBlueOnesAndTurnsTheRestNormal) {
    // The flags say which rows the key belongs to. Row 3 matches and turns orange, row 1 stays
    // blue, and row 2 loses the orange of an earlier key.
    EXPECT_EQ(looksAfterKey({N, T, P, N}, {false, false, false, true}), (std::vector<int>{N, T, N, P}));
    EXPECT_EQ(looksAfterKey({P, T}, {false, false}), (std::vector<int>{N, T}));  // no match
    // A match outranks blue, so a tapped row turns orange when its own key is pressed.
    EXPECT_EQ(looksAfterKey({T}, {true}), (std::vector<int>{P}));
}

TEST(DeviceRowRulesTest, TheNameShowsARealAssociationOnly) {
    EXPECT_EQ(deviceCaption("Kitchen", "Hall"), "Kitchen(Hall)");
    EXPECT_EQ(deviceCaption("Kitchen", std::nullopt), "Kitchen");
    EXPECT_TRUE(hasAssociation("node_4"));
    EXPECT_FALSE(hasAssociation("unknown"));
    EXPECT_FALSE(hasAssociation(""));
}

TEST(DeviceRowRulesTest, ANodeUpdateRebuildsTheListItLeavesOrJoins) {
    struct Case {
        bool offline;
        bool hasRows;
        bool offlineList;
        bool rebuilds;
    };
    // All eight combinations. The online list rebuilds when an offline node still has rows or an
    // online one has none; the offline list does the reverse.
    const std::vector<Case> cases = {
        {true, true, false, true},   {true, false, false, false}, {false, false, false, true}, {false, true, false, false},
        {true, false, true, true},   {true, true, true, false},   {false, true, true, true},   {false, false, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nodeUpdateRebuilds(c.offline, c.hasRows, c.offlineList), c.rebuilds)
            << c.offline << c.hasRows << c.offlineList;
}

}  // namespace
}  // namespace hovrel
