/*
 * Drives the rename dialog through its text field and buttons and checks which names reach the
 * confirm callback. A tap on OK needs the account: a cached one is used directly, otherwise it is
 * requested through the accessor factory's load handler, and the name waits for the answer. The
 * tests cover the preset name, the length limits, the refused demo account, a late account, and
 * the ways out that call nothing.
 */
#include "app/managers/language_manager.h"
#include "app/dialogs/confirm_panel_handler.h"
#include "app/dialogs/rename_panel_handler.h"
#include "framework/ao/accessor_factory.h"
#include "runtime/text/text_field.h"
#include "support/dialog_test.h"

#include <gtest/gtest.h>

#include "runtime/json/json.h"

#include <string>
#include <vector>

namespace hovrel {
namespace {

// Names passed to cbConfirm collect in accepted, so an empty vector means that the callback has
// not run.
class RenamePanelTest : public testing::DialogTest {
protected:
    void open(const std::string& name = "Lamp") {
        // A literal caption and a plain lambda, as the screens write them.
        dialog->start({{"caption", "Rename Device"},
                       {"defaultName", name},
                       {"cbConfirm", [this](const std::string& n) { accepted.push_back(n); }}});
        finishFadeIn();
    }
    void enterName(const std::string& name) { fieldOf(*dialog, "tfName")->setText(name); }
    void tapOk() { tapChild(*dialog, "btnConfirm"); }
    std::string message(const std::string& key, const rt::Json& params = nullptr) const {
        return LanguageManager::singleton().translate(key, params);
    }

    // The dialog is a singleton, so a test that opens it more than once must let it close fully
    // before the next start.
    std::shared_ptr<RenamePanelHandler> dialog = RenamePanelHandler::singleton();
    std::vector<std::string> accepted;
};

TEST_F(RenamePanelTest, ThePresetNameIsSelectedReadyToBeTypedOverAndTheFieldsEmptyAfterwards) {
    cacheAccount(0);
    open("Lamp");
    EXPECT_EQ(textOf(*dialog, "tfCaption"), "Rename Device");
    auto field = fieldOf(*dialog, "tfName");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(stage->focus(), field);
    EXPECT_EQ(field->selectionBeginIndex(), 0u);
    // The selection covers all four units of "Lamp", from 0 up to but not including 4.
    EXPECT_EQ(field->selectionEndIndex(), 4u);

    // Typed text replaces the selection, so the result is "Desk" and not a mix with "Lamp".
    stage->textInput("Desk");
    tapOk();
    EXPECT_EQ(accepted, std::vector<std::string>{"Desk"});
    EXPECT_TRUE(dialog->isActived());  // fading out
    finishFadeOut();
    EXPECT_FALSE(dialog->isActived());
    EXPECT_EQ(textOf(*dialog, "tfName"), "");
    EXPECT_EQ(textOf(*dialog, "tfCaption"), "");
}

TEST_F(RenamePanelTest, TheConfiguredLengthsBoundTheNameInUtf16Units) {
    cacheAccount(0);
    struct Case {
        std::string name;
        std::string refusal;  // empty: accepted
    };
    // Lengths from 1 to 16 pass. The Chinese name has 16 characters of one UTF-16 unit each but
    // takes 48 bytes in UTF-8, so a count of bytes would refuse it. Three spaces pass unchanged,
    // which shows that names are not trimmed.
    const std::vector<Case> cases = {
        {"", message("confirm_nameless", {{"limit", 1}})},
        {std::string(17, 'x'), message("confirm_namemore", {{"limit", 16}})},
        {"客厅吊灯客厅吊灯客厅吊灯客厅吊灯", ""},
        {"   ", ""},
        {std::string(16, 'x'), ""},
    };
    for (const Case& c : cases) {
        accepted.clear();
        open();
        enterName(c.name);
        tapOk();
        if (c.refusal.empty()) {
            EXPECT_EQ(accepted, std::vector<std::string>{c.name});
        } else {
            EXPECT_TRUE(accepted.empty()) << c.name;
            auto notice = std::dynamic_pointer_cast<ConfirmPanelHandler>(topPanel());
            ASSERT_NE(notice, nullptr) << c.name;
            EXPECT_EQ(notice->info(), c.refusal);
            EXPECT_TRUE(dialog->isActived());
            EXPECT_EQ(textOf(*dialog, "tfName"), c.name);  // kept beneath the notice
            notice->close();
        }
        // After a refusal this ends the notice's fade while the dialog is still open, so close()
        // and a second fade are needed before the next case can start it.
        finishFadeOut();
        dialog->close();
        finishFadeOut();
    }
}

// Unlike a wrong length, which leaves the dialog open for another try, this refusal closes it.
TEST_F(RenamePanelTest, TheDemoAccountIsRefusedAndTheDialogCloses) {
    cacheAccount(2);
    open();
    enterName("Desk");
    tapOk();
    EXPECT_TRUE(accepted.empty());
    auto notice = std::dynamic_pointer_cast<ConfirmPanelHandler>(topPanel());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->info(), message("confirm_exp_forbidden"));
    finishFadeOut();
    EXPECT_FALSE(dialog->isActived());
}

// The handler keeps the callback without calling it, so the test decides when the account arrives.
TEST_F(RenamePanelTest, AnAccountFetchedAfterTheDialogHasGoneStillGetsTheNameOfTheTap) {
    AccessorFactory::LoadCallback answer;
    AccessorFactory::singleton().loadHandler([&](const std::string& id, AccessorFactory::LoadCallback cb, std::int64_t) {
        EXPECT_EQ(id, "alice");
        answer = std::move(cb);
    });
    open();
    enterName("Porch");
    tapOk();
    ASSERT_TRUE(answer);
    finishFadeOut();
    // The field is already empty here, so the name delivered later must have been taken at the
    // tap.
    EXPECT_EQ(textOf(*dialog, "tfName"), "");
    EXPECT_TRUE(accepted.empty());

    // The account has to be cached first, because loadFromCache on the next line reads it from
    // there.
    cacheAccount(0);
    answer(AccessorFactory::singleton().loadFromCache("alice"));
    EXPECT_EQ(accepted, std::vector<std::string>{"Porch"});
}

TEST_F(RenamePanelTest, CancelTheBackKeyAndAnAccountThatCannotLoadCallNothing) {
    AccessorFactory::singleton().loadHandler(
        [](const std::string&, AccessorFactory::LoadCallback cb, std::int64_t) { cb(nullptr); });
    open();
    tapChild(*dialog, "btnCancel");
    finishFadeOut();
    EXPECT_FALSE(dialog->isActived());

    open();
    EXPECT_TRUE(pressBackKey());
    finishFadeOut();
    EXPECT_FALSE(dialog->isActived());

    // No account is cached in this test, so OK goes to the load handler, which answers null at
    // once; the dialog closes without a call.
    open();
    tapOk();
    finishFadeOut();
    EXPECT_FALSE(dialog->isActived());
    EXPECT_TRUE(accepted.empty());
}

}  // namespace
}  // namespace hovrel
