/*
 * Checks the wish to keep the device awake and the switch that carries it out. Installing a switch
 * reports the current wish to it at once, after which only changes are passed on.
 */
#include "runtime/device/keep_awake.h"

#include <gtest/gtest.h>

#include <vector>

namespace rt {
namespace {

// Wish and switch are shared by the process, so both ends of each test reset them. The recorder
// captures `this`, so it must be removed before the fixture is gone.
class KeepAwakeTest : public ::testing::Test {
protected:
    KeepAwakeTest() { setKeepAwakeSwitch(nullptr); }
    ~KeepAwakeTest() override { setKeepAwakeSwitch(nullptr); }

    void installRecorder() {
        setKeepAwakeSwitch([this](bool awake) { calls.push_back(awake); });
    }
    std::vector<bool> calls;
};

TEST_F(KeepAwakeTest, ThePlatformSwitchHearsEachChangeOnce) {
    installRecorder();
    setKeepAwake(true);
    setKeepAwake(true);
    setKeepAwake(false);
    setKeepAwake(false);
    EXPECT_EQ(calls, (std::vector<bool>{false, true, false}));  // the first: the wish at installation
    EXPECT_FALSE(keepAwake());
}

TEST_F(KeepAwakeTest, AWishMadeBeforeTheSwitchReachesItAtInstallation) {
    setKeepAwake(true);
    EXPECT_TRUE(keepAwake());
    installRecorder();
    EXPECT_EQ(calls, (std::vector<bool>{true}));
}

TEST_F(KeepAwakeTest, RemovingTheSwitchForgetsTheWish) {
    installRecorder();
    setKeepAwake(true);
    setKeepAwakeSwitch(nullptr);
    EXPECT_FALSE(keepAwake());
    installRecorder();
    // The first two entries come from the first recorder. Removal itself adds none; the last false
    // is the reset wish, reported to the second.
    EXPECT_EQ(calls, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace rt
