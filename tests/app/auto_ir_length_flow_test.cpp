/*
 * Runs the automatic infrared length flow from its warning through the countdown and checks the
 * text shown at chosen moments. Confirming the warning sends one start command and opens the
 * countdown, and all later times are measured from that moment, kept in `at`. Closing a countdown
 * must stop its own count and no other.
 */
#include "app/dialogs/auto_ir_length_flow.h"
#include "app/dialogs/ir_length_countdown_panel_handler.h"
#include "framework/ui/components/button_handler.h"
#include "runtime/loop.h"
#include "support/api_test.h"

#include <gtest/gtest.h>

#include <string>

namespace hovrel::testing {
namespace {

class AutoIrLengthFlowTest : public ApiTest {
protected:
    AutoIrLengthFlowTest() {
        setupApi();
        logIn();
    }

    // Runs the flow with `seconds`, confirms the warning and lets the
    // countdown fade in; `at` is then the moment of OK.
    void confirmWarning(int seconds) {
        AutoIrLengthFlow::run(seconds);
        finishFadeIn();
        // A failed ASSERT leaves only this helper, not the calling test, so `at` would then keep
        // its earlier value.
        ASSERT_EQ(topDialogText(), "During this process, don't stand in front of switches or move around!");
        // OK as its delivered tap, so that the count starts now.
        std::dynamic_pointer_cast<ButtonHandler>(dialogs().back()->getComponent("btnYES"))->click();
        at = rt::Loop::current().nowMs();
    }
    // Advances to `ms` after OK.
    void to(double ms) { advance(at + ms - rt::Loop::current().nowMs()); }
    // Counts the start commands sent in the whole test, so a second run adds to the first.
    int calibrations() {
        int count = 0;
        for (const auto& opcode : sentOpcodes()) count += opcode == "start_ir_auto_length" ? 1 : 0;
        return count;
    }
    // Needs at least one open dialog; gives null when the top one is not a countdown.
    std::shared_ptr<IrLengthCountdownPanelHandler> countdown() const {
        return std::dynamic_pointer_cast<IrLengthCountdownPanelHandler>(dialogs().back());
    }

    double at = 0;
};

TEST_F(AutoIrLengthFlowTest, TheCountShowsEverySecondAndEndsWithTheSuccessText) {
    confirmWarning(20);
    EXPECT_EQ(calibrations(), 1);
    // The first tick, at 1000 ms, still shows 20, so the text runs one second behind: at 19000 ms
    // it is 20 - 18 = 2. At 20000 ms the success text takes the place of 1. The moments must
    // ascend, since the clock only moves forward.
    const std::vector<std::pair<double, std::string>> timeline = {
        {0, "Waiting......20 seconds"},     {1000, "Waiting......20 seconds"}, {1999, "Waiting......20 seconds"},
        {2000, "Waiting......19 seconds"},  {19000, "Waiting......2 seconds"}, {19999, "Waiting......2 seconds"},
        {20000, "Operation succeed！"},     {40000, "Operation succeed！"},
    };
    for (const auto& [ms, text] : timeline) {
        SCOPED_TRACE(ms);
        to(ms);
        EXPECT_EQ(topDialogText(), text);
    }
    EXPECT_FALSE(countdown()->isCounting());
    EXPECT_EQ(calibrations(), 1);
}

TEST_F(AutoIrLengthFlowTest, CancelOnTheWarningSendsNothing) {
    AutoIrLengthFlow::run(AutoIrLengthFlow::MENU_SECONDS);
    finishFadeIn();
    // The back key stands for cancel on the warning, so no countdown opens and no command goes
    // out.
    pressBackKey();
    finishFadeOut();
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(calibrations(), 0);
}

TEST_F(AutoIrLengthFlowTest, ClosingTheCountdownByOkOrByTheBackKeyStopsItsCount) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "OK");
        confirmWarning(20);
        to(10000);
        // Keeps the dialog alive after it has left the dialog list, so its text can still be read.
        auto dialog = countdown();
        ASSERT_EQ(dialog->info(), "Waiting......11 seconds");
        if (backKey)
            pressBackKey();
        else
            tapOk();
        EXPECT_FALSE(dialog->isCounting());
        // This is well past the planned end at 20000 ms; a count still running would have changed
        // the text by now.
        to(30000);
        EXPECT_EQ(dialog->info(), "Waiting......11 seconds");
        EXPECT_TRUE(dialogs().empty());
    }
    EXPECT_EQ(calibrations(), 2);
}

TEST_F(AutoIrLengthFlowTest, TwoRunsCountEachOnItsOwn) {
    confirmWarning(20);
    auto first = countdown();
    to(5000);
    // Confirmed by hand instead of through confirmWarning, so `at` still marks the first run's
    // start and to(20000) below is the first one's end.
    AutoIrLengthFlow::run(20);
    finishFadeIn();
    tapOk();
    advance(0);
    auto second = countdown();
    ASSERT_NE(first, second);
    advance(3000);
    tapOk();  // the newer one, on top
    EXPECT_FALSE(second->isCounting());
    EXPECT_TRUE(first->isCounting());
    to(20000);
    EXPECT_EQ(first->info(), "Operation succeed！");
    EXPECT_EQ(calibrations(), 2);
}

}  // namespace
}  // namespace hovrel::testing
