/*
 * Attaches TextHandler components to a panel and compares them with the panel's text fields. A
 * test sets up its components and attaches them, starts the panel, lets the fade in finish and
 * then reads or types into the fields. Closing and opening again shows what is repeated at each
 * activation.
 */
#include "framework/ui/components/text_handler.h"
#include "runtime/display/key_code.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "support/component_panel.h"

#include <gtest/gtest.h>

#include <string>

namespace hovrel {
namespace {

class TextHandlerTest : public testing::ComponentPanelTest {
protected:
    // Gives null when the name is missing or is not a text field; the tests use the result
    // unchecked.
    std::shared_ptr<rt::TextField> field(const std::string& name) {
        return std::dynamic_pointer_cast<rt::TextField>(panel->getInstanceSurface(name));
    }
    void open() {
        panel->start();
        finishFadeIn();
    }
    void reopen() {
        panel->close();
        finishFadeOut();
        open();
    }
};

TEST_F(TextHandlerTest, AnEmptyTextBeforeLoadKeepsTheDrawnTextAndAfterLoadEmptiesTheField) {
    auto name = std::make_shared<TextHandler>("tfName");
    // Before load an empty text counts as none given, so the drawn text stays; the same call on
    // the loaded component below clears the field.
    name->setText("").attach(*panel);
    auto info = std::make_shared<TextHandler>("tfInfo");
    info->setText("Kitchen").setTextColor(0xE5484D).attach(*panel);
    EXPECT_EQ(info->text(), "Kitchen") << "the kept text before load";
    open();
    EXPECT_EQ(field("tfName")->text(), "drawn name");
    EXPECT_EQ(field("tfInfo")->text(), "Kitchen");
    EXPECT_EQ(field("tfInfo")->textColor(), 0xE5484Du);
    name->setText("");
    EXPECT_EQ(field("tfName")->text(), "");
}

TEST_F(TextHandlerTest, SelectionFocusesAndSelectsTheWholeTextAtEveryActivation) {
    auto name = std::make_shared<TextHandler>("tfName");
    name->selection().attach(*panel);
    open();
    auto tf = field("tfName");
    EXPECT_EQ(stage->focus(), tf);
    EXPECT_EQ(host.softKeyboardRequests, 1);
    EXPECT_EQ(tf->selectionBeginIndex(), 0u);
    EXPECT_EQ(tf->selectionEndIndex(), tf->length());
    EXPECT_TRUE(tf->alwaysShowSelection());

    // Focus and selection are spoilt first, so that a full selection after reopening can come from
    // the new activation and not from the old state.
    stage->setFocus(nullptr);
    tf->setSelection(2, 2);
    reopen();
    EXPECT_EQ(stage->focus(), tf);
    EXPECT_EQ(tf->selectionEndIndex() - tf->selectionBeginIndex(), tf->length());
    EXPECT_EQ(host.softKeyboardRequests, 2);
}

TEST_F(TextHandlerTest, TheTextIsTheFieldsWhatTheUserTyped) {
    auto name = std::make_shared<TextHandler>("tfName");
    name->input().attach(*panel);
    open();
    auto tf = field("tfName");
    pointer.tap(*tf);
    // The tap puts the caret where it hit; END moves it behind the last character, so that " 2" is
    // appended.
    stage->keyDown(rt::KeyCode::END);
    stage->textInput(" 2");
    EXPECT_EQ(name->text(), "drawn name 2");
    panel->close();
    finishFadeOut();
    tf->setText("changed by code");
    EXPECT_EQ(name->text(), "changed by code") << "a loaded component reads its field";
}

TEST_F(TextHandlerTest, RestrictNumberAllowsDigitsOnlyTwoByDefault) {
    struct Case {
        int max;
        std::string typed;
        std::string expected;
    };
    // A negative max stands for the call without an argument. "a1b2c3" holds the digits 123 and is
    // cut to two, "9x87 6" holds 9876 and is cut to three.
    const Case cases[] = {{-1, "a1b2c3", "12"}, {3, "9x87 6", "987"}};
    for (const auto& c : cases) {
        auto made = std::make_shared<TextHandler>("tfName");
        if (c.max < 0) {
            made->restrictNumber();
        } else {
            made->restrictNumber(c.max);
        }
        auto owner = makePanel("PanelComponents");
        made->setText("").attach(*owner);
        owner->start();
        auto tf = std::dynamic_pointer_cast<rt::TextField>(owner->getInstanceSurface("tfName"));
        // The empty text set before load left the drawn one in place, so the field is cleared here
        // and the result holds typed characters alone.
        tf->setText("");
        pointer.tap(*tf);
        stage->textInput(c.typed);
        EXPECT_EQ(tf->text(), c.expected) << c.typed;
        owner->close();
        finishFadeOut();
    }
}

TEST_F(TextHandlerTest, PasswordMasksTheField) {
    std::make_shared<TextHandler>("tfInfo")->password().attach(*panel);
    open();
    EXPECT_TRUE(field("tfInfo")->displayAsPassword());
}

}  // namespace
}  // namespace hovrel
