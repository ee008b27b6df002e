/*
 * Tests ordinary learned keys from their look on the pad to renaming and relearning. A relearn is
 * a chain in which each step waits for the one before: the old association is removed, a
 * controller is picked, the gateway is asked to learn, its event arrives and the new association
 * is saved. The tests play the gateway by answering requests and sending events, and check after
 * each step which dialog is open. Detection of controller presses, switched by "enable_ir", must
 * be off while learning and on again afterwards.
 */
#include "remote_fixture.h"

#include "app/dialogs/rename_panel_handler.h"
#include "app/screens/remote/ir_learn_panel_handler.h"
#include "app/objects/ir.h"
#include "app/screens/remote/ir_wait_panel_handler.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

namespace hovrel::testing {
namespace {

class RemoteLearnedKeyTest : public RemoteTest {
protected:
    // A TV remote control: btnPowerOff learned on IR_A slot 0, btnNum1 with
    // its controller but no slot, btnNum2 with a slot beyond the controller,
    // btnExit learned and renamed.
    void openTv() {
        logIn({remoterRecord(0, {{"assciateIrs", {{"btnPowerOff", IR_A}, {"btnNum1", IR_A}, {"btnNum2", IR_A}, {"btnExit", IR_B}}},
                                 {"assciateCodes", {{"btnPowerOff", 0}, {"btnNum2", 48}, {"btnExit", 3}}},
                                 {"assciateNames", {{"btnExit", "Netflix"}}}})});
        openPad();
    }
    // Runs a relearn of btnGuide up to the learning dialog, on IR_A's free slot 6.
    void relearnToLearning() {
        // The calls follow the chain of requests and dialogs, so they cannot be reordered. A
        // failed ASSERT here leaves this helper, not the test that called it.
        pressNode(*key("btnGuide"));
        answerNewest("remoter_delete_asso");
        ASSERT_TRUE(IrWaitPanelHandler::singleton()->isActived());
        finishFadeIn();
        IrWaitPanelHandler::singleton()->choose(irA());
        answerNewest("ir_learn");
        ASSERT_TRUE(IrLearnPanelHandler::singleton()->isActived());
        finishFadeIn();
    }
    static std::shared_ptr<IR> irA();
    // In these tests 0 is a key with a controller and 1 a key that has not been learned.
    int state(const char* name) const { return StateButtonHelper::getState(key(name)); }
};

std::shared_ptr<IR> RemoteLearnedKeyTest::irA() {
    // Reads the cache, so the controller must have been received by logging in first.
    return AccessorFactory::singleton().loadFromCacheAs<IR>(IR_A);
}

TEST_F(RemoteLearnedKeyTest, KeysShowWhetherTheyAreLearnedAndATapSendsOnlyAUsableCode) {
    openTv();
    struct Case {
        const char* key;
        int state;
        std::string caption;
        Json sent;  // the "irSeqIds" of the ir_operate sent, or null for none
    };
    // The look of a key depends on its controller alone, while sending also needs a slot from 0 to
    // 47. btnNum1 and btnNum2 therefore look learned, yet tapping them sends nothing.
    const std::vector<Case> cases = {
        {"btnPowerOff", 0, "ON/OFF", Json::array({0})},
        {"btnExit", 0, "Netflix", Json::array({3})},
        {"btnGuide", 1, "Guide", nullptr},
        {"btnNum1", 0, "1", nullptr},  // a controller without a slot
        {"btnNum2", 0, "2", nullptr},  // a slot outside the controller
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(state(c.key), c.state);
        EXPECT_EQ(captionOf(*key(c.key)), c.caption);
        // Requests add up over the cases, so each case compares with the count before its own tap.
        const auto before = requestsOf("ir_operate").size();
        tapNode(*key(c.key));
        const auto operated = requestsOf("ir_operate");
        if (c.sent.is_null()) {
            EXPECT_EQ(operated.size(), before);
        } else {
            ASSERT_EQ(operated.size(), before + 1);
            EXPECT_EQ(operated.back().message["irSeqIds"], c.sent);
        }
    }
    // Each code goes to the controller of its own key: the first request came from btnPowerOff on
    // IR_A, the last from btnExit on IR_B.
    EXPECT_EQ(requestsOf("ir_operate").front().message["irDeviceId"], IR_A);
    EXPECT_EQ(requestsOf("ir_operate").back().message["irDeviceId"], IR_B);
}

TEST_F(RemoteLearnedKeyTest, ADoubleTapRenamesOnlyARenamableKeyAndTheNewNameComesWithTheRecord) {
    openTv();
    // Being learned is not enough for a rename: btnPowerOff has a code, but its double tap opens
    // no dialog.
    doubleTapNode(*key("btnPowerOff"));
    EXPECT_FALSE(RenamePanelHandler::singleton()->isActived());

    doubleTapNode(*key("btnExit"));
    const auto& rename = RenamePanelHandler::singleton();
    ASSERT_TRUE(rename->isActived());
    finishFadeIn();
    EXPECT_EQ(textIn(*rename, "tfCaption"), "Remoter Rename");
    EXPECT_EQ(textIn(*rename, "tfName"), "Netflix");
    std::dynamic_pointer_cast<rt::TextField>(rename->getInstanceSurface("tfName"))->setText("Films");
    tapNode(*rename->getInstanceSurface("btnConfirm"));
    const auto renamed = requestsOf("remoter_rename_asso");
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(renamed[0].message["remoter_id"], REMOTER);
    EXPECT_EQ(renamed[0].message["key"], "btnExit");
    EXPECT_EQ(renamed[0].message["name"], "Films");
    answerNewest("remoter_rename_asso");
    EXPECT_EQ(topDialogText(), "Rename succeed!");
    EXPECT_EQ(captionOf(*key("btnExit")), "Netflix");  // until the record comes back

    // This record also leaves out btnPowerOff, so the same update must turn that key back to state
    // 1.
    receive(remoterRecord(0, {{"assciateIrs", {{"btnExit", IR_B}}}, {"assciateCodes", {{"btnExit", 3}}},
                              {"assciateNames", {{"btnExit", "Films"}}}},
                          2));
    updatePad();
    EXPECT_EQ(captionOf(*key("btnExit")), "Films");
    EXPECT_EQ(state("btnPowerOff"), 1);
}

TEST_F(RemoteLearnedKeyTest, APressRelearnsTheKeyThroughThePickerAndTheLearningDialog) {
    openTv();
    pressNode(*key("btnGuide"));
    EXPECT_EQ(sentOpcodes().back(), "remoter_delete_asso");
    EXPECT_FALSE(IrWaitPanelHandler::singleton()->isActived());  // not before the removal succeeded
    answerNewest("remoter_delete_asso");
    const auto& picker = IrWaitPanelHandler::singleton();
    ASSERT_TRUE(picker->isActived());
    finishFadeIn();
    EXPECT_EQ(textIn(*picker, "tfTitle"), "Select IR Controller");

    // Only the controllers of the gateway's own nodes are listed, by id.
    auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(picker->getInstanceSurface("irList"));
    advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
    std::vector<std::string> rows;
    for (int i = 0; auto item = ScrollPanelHelper::getItem(list, i); ++i)
        rows.push_back(captionOf(*std::dynamic_pointer_cast<rt::MovieClip>(item)));
    // Sorting by name would put "Bedroom IR" first; IR_A's id comes before IR_B's. FOREIGN_IR is
    // missing from the rows.
    EXPECT_EQ(rows, (std::vector<std::string>{"Living IR", "Bedroom IR"}));

    tapNode(*ScrollPanelHelper::getItem(list, 0));
    // The order of the last two requests matters: detection is switched off before learning
    // starts, so the press meant for learning is not taken for something else.
    auto opcodes = sentOpcodes();
    ASSERT_GE(opcodes.size(), 2u);
    EXPECT_EQ(opcodes[opcodes.size() - 2], "enable_ir");
    EXPECT_EQ(requestsOf("enable_ir").back().message["enable"], false);
    const auto learn = requestsOf("ir_learn");
    ASSERT_EQ(learn.size(), 1u);
    EXPECT_EQ(learn[0].message["irDeviceId"], IR_A);
    // IR_A holds codes 0 to 5 and 7, so 6 is its lowest free slot.
    EXPECT_EQ(learn[0].message["code_id"], 6);
    finishFadeOut();
    EXPECT_FALSE(picker->isActived());

    // The learning dialog waits for the gateway to accept the request.
    answerNewest("ir_learn");
    const auto& learning = IrLearnPanelHandler::singleton();
    ASSERT_TRUE(learning->isActived());
    finishFadeIn();
    EXPECT_EQ(textIn(*learning, "tfInfo"), "Please point the IR controller and press the learned key of your remoter.");

    // The event for slot 5 belongs to another learning and is skipped. The failure for slot 6
    // shows a message but leaves the dialog open, so the success that follows still counts.
    serverEvent("ir_learn", {{"irId", IR_A}, {"irIdx", 5}, {"successed", 1}});  // another slot
    serverEvent("ir_learn", {{"irId", IR_A}, {"irIdx", 6}, {"successed", -1}});
    EXPECT_EQ(topDialogText(), "IR learning fail.");
    tapOk();
    EXPECT_TRUE(requestsOf("remoter_save_asso").empty());

    serverEvent("ir_learn", {{"irId", IR_A}, {"irIdx", 6}, {"successed", 1}});
    // The first success has already sent the save; the repeated event must not send a second one.
    serverEvent("ir_learn", {{"irId", IR_A}, {"irIdx", 6}, {"successed", 1}});  // repeated
    const auto saved = requestsOf("remoter_save_asso");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].message["remoter_id"], REMOTER);
    EXPECT_EQ(saved[0].message["key"], "btnGuide");
    EXPECT_EQ(saved[0].message["ir_id"], IR_A);
    EXPECT_EQ(saved[0].message["ir_idx"], 6);
    // Learning the code does not close the dialog; the successful answer to the save does, and
    // closing it switches detection on again.
    EXPECT_TRUE(learning->isActived());

    answerNewest("remoter_save_asso");
    EXPECT_EQ(topDialogText(), "IR Learning succeed!");
    finishFadeOut();
    EXPECT_FALSE(learning->isActived());
    EXPECT_EQ(requestsOf("enable_ir").back().message["enable"], true);
}

TEST_F(RemoteLearnedKeyTest, AFailureAtAnyStepEndsTheRelearning) {
    openTv();
    // The traces stay active until the test ends, so a failure in a later step prints the earlier
    // ones too; the last one set names the step.
    SCOPED_TRACE("the removal is refused");
    pressNode(*key("btnGuide"));
    answerNewest("remoter_delete_asso", -1);
    tapOk();
    finishFadeOut();
    EXPECT_FALSE(IrWaitPanelHandler::singleton()->isActived());

    SCOPED_TRACE("the picker is left");
    pressNode(*key("btnGuide"));
    // The second request shows that the refused removal did not block the key from being
    // relearned.
    ASSERT_EQ(requestsOf("remoter_delete_asso").size(), 2u);
    answerNewest("remoter_delete_asso");
    finishFadeIn();
    ASSERT_TRUE(IrWaitPanelHandler::singleton()->isActived());
    EXPECT_TRUE(pressBackKey());  // consumed
    finishFadeOut();
    EXPECT_FALSE(IrWaitPanelHandler::singleton()->isActived());
    EXPECT_TRUE(requestsOf("ir_learn").empty());

    SCOPED_TRACE("the learning request is refused: detection goes back on");
    pressNode(*key("btnGuide"));
    answerNewest("remoter_delete_asso");
    finishFadeIn();
    IrWaitPanelHandler::singleton()->choose(irA());
    finishFadeOut();
    // Detection was switched off before the request, so a refusal must undo that even though the
    // learning dialog did not open. It comes back on after the message is confirmed.
    answerNewest("ir_learn", -16);
    EXPECT_EQ(requestsOf("enable_ir").back().message["enable"], false);
    tapOk();
    finishFadeOut();
    EXPECT_EQ(requestsOf("enable_ir").back().message["enable"], true);
    EXPECT_FALSE(IrLearnPanelHandler::singleton()->isActived());

    SCOPED_TRACE("the save is refused: the learning dialog stays");
    relearnToLearning();
    // A "successed" of 0 counts as success, so the save is sent and can then be refused.
    serverEvent("ir_learn", {{"irId", IR_A}, {"irIdx", 6}, {"successed", 0}});
    answerNewest("remoter_save_asso", -1);
    tapOk();
    finishFadeOut();
    // With the dialog still open, the user can try again.
    EXPECT_TRUE(IrLearnPanelHandler::singleton()->isActived());
    EXPECT_NE(topDialogText(), "IR Learning succeed!");
}

TEST_F(RemoteLearnedKeyTest, TwoChoicesInOnePickerStartOneLearning) {
    openTv();
    pressNode(*key("btnGuide"));
    answerNewest("remoter_delete_asso");
    finishFadeIn();
    // No fade is run after this choice, so the picker is still fading out when the key press and
    // the second choice arrive. Both must be ignored, or two learnings would compete.
    IrWaitPanelHandler::singleton()->choose(irA());
    serverEvent("ir_press", {{"irId", IR_B}});
    IrWaitPanelHandler::singleton()->choose(irA());
    EXPECT_EQ(requestsOf("ir_learn").size(), 1u);
}

}  // namespace
}  // namespace hovrel::testing
