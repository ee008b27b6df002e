/*
 * Drives the two IR dialogs directly through their singletons, without a remote pad behind them.
 * The picker test follows a controller from a tap or an "ir_press" event to the callback, which
 * receives the controller's id and a free slot. The learning test moves the clock to see when
 * detection is switched off and on with "enable_ir". Fades and timers run only as the test
 * advances them, so the order of these calls matters.
 */
#include "remote_fixture.h"

#include "app/screens/remote/ir_learn_panel_handler.h"
#include "app/screens/remote/ir_wait_panel_handler.h"
#include "framework/ui/scroll/scroll_panel_helper.h"

#include <gtest/gtest.h>

namespace hovrel::testing {
namespace {

class RemoteIrDialogsTest : public RemoteTest {
protected:
    // Waits past the list's sorting delay as well as the fade, so that the rows can be fetched by
    // index afterwards.
    void openPicker() {
        chosen.clear();
        IrWaitPanelHandler::singleton()->start({{"onIrPressed", IrWaitPanelHandler::Callback([this](const std::string& ir, int slot) {
                                                    chosen.push_back(ir + " " + std::to_string(slot));
                                                })}});
        finishFadeIn();
        advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
    }
    std::vector<std::string> chosen;
};

TEST_F(RemoteIrDialogsTest, AFullControllerIsRefusedOnATapAndOnItsKeyAndAnyControllerCanBePressed) {
    Json full = Json::array();
    for (int slot = 0; slot < 48; ++slot) full.push_back(slot);
    // Version 2 lets this full record take the place of the installation's IR_A.
    logIn({irRecord(IR_A, "Living IR", full, 2)});
    openPicker();
    const auto& picker = IrWaitPanelHandler::singleton();
    auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(picker->getInstanceSurface("irList"));
    tapNode(*ScrollPanelHelper::getItem(list, 0));
    EXPECT_EQ(topDialogText(), "There is already 48 IR codes in the IR controller, it's full.");
    tapOk();
    finishFadeOut();
    // A press of the controller's own key meets the same refusal as the tap on its row.
    serverEvent("ir_press", {{"irId", IR_A}});
    EXPECT_EQ(dialogs().size(), 1u);
    tapOk();
    finishFadeOut();
    // Neither an unknown id nor an id that is not a string may choose something or close the
    // picker; the read is answered with no records, so the unknown id stays unknown.
    serverEvent("ir_press", {{"irId", "no_such_ir"}});
    serverEvent("ir_press", {{"irId", 5}});
    serveReads(Json::array());
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(picker->isActived());

    serverEvent("ir_press", {{"irId", FOREIGN_IR}});  // not listed, chosen all the same
    EXPECT_EQ(chosen, (std::vector<std::string>{std::string(FOREIGN_IR) + " 0"}));
    finishFadeOut();
    EXPECT_FALSE(picker->isActived());
    serverEvent("ir_press", {{"irId", IR_B}});  // the picker is closed
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(RemoteIrDialogsTest, TheLearningDialogTurnsDetectionOffAgainAfterFiveMinutesAndOnWhenItCloses) {
    logIn();
    const auto& learning = IrLearnPanelHandler::singleton();
    int completed = 0;
    learning->start({{"ir", std::string(IR_A)}, {"irIdx", 6}, {"onCompleted", IrLearnPanelHandler::Callback([&] { ++completed; })}});
    finishFadeIn();
    auto enables = [this] { return requestsOf("enable_ir").size(); };
    // The fade-in has already used part of the delay, so the request falls due between 400 and 300
    // ms short of a full delay from here.
    advance(IrLearnPanelHandler::RESEND_DISABLE_MS - 400);
    EXPECT_EQ(enables(), 0u);
    advance(100);
    ASSERT_EQ(enables(), 1u);
    EXPECT_EQ(requestsOf("enable_ir")[0].message["enable"], false);
    // Another full delay brings no second request: the switch-off is repeated once per opening,
    // not periodically.
    advance(IrLearnPanelHandler::RESEND_DISABLE_MS);
    EXPECT_EQ(enables(), 1u);

    EXPECT_TRUE(pressBackKey());
    finishFadeOut();
    ASSERT_EQ(enables(), 2u);
    EXPECT_EQ(requestsOf("enable_ir")[1].message["enable"], true);
    serverEvent("ir_learn", {{"irId", IR_A}, {"irIdx", 6}, {"successed", 1}});  // closed: ignored
    EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace hovrel::testing
