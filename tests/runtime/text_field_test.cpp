/*
 * Drives an input field through a stage and checks what typing, keys, presses, composition and
 * layout do to its text, caret, selection and scroll. Input enters at the stage or the pointer
 * driver, and the field has to hold the focus before typed text reaches it. A Change listener
 * records the text after user edits in a list that belongs to the fixture. Text set by code stays
 * out of that list, so a test can fill the field with setText and then compare only the edits that
 * follow.
 */
#include "runtime/display/key_code.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "runtime/text/utf.h"
#include "support/pointer_driver.h"
#include "support/process_fixture.h"
#include "support/recording_stage_host.h"

#include <gtest/gtest.h>

namespace {

using namespace rt;

// An input field of 20-unit text at (10, 10), 200 × 30, on a 400 × 400 stage.
// With the fake engine a Latin character is 10 units wide, a Chinese one 20.
class TextFields : public hovrel::testing::ProcessTest {
protected:
    TextFields() {
        stage->setHost(&host);
        stage->setSize(400, 400);
        field->setType(TextFieldType::Input);
        field->setFontSize(20);
        field->setPosition(10, 10);
        field->setWidth(200);
        field->setHeight(30);
        stage->addChild(field);
        // The listener reads the field again at each event, so an entry is the whole text after
        // the edit and not the typed piece.
        field->addEventListener(EventType::Change, [this](Event&) { changes.push_back(field->text()); });
    }

    // Equal ends make a bare caret behind the last character. Both are counted in UTF-16 units,
    // like the caret.
    void focusAtEnd() {
        stage->setFocus(field);
        field->setSelection(field->length(), field->length());
    }

    // Declared before the stage, which is given its address, so that it is destroyed after the
    // fixture lets go of the stage.
    rt::testing::RecordingStageHost host;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<TextField> field = std::make_shared<TextField>();
    // Binds to *stage, so the stage has to be declared, and thereby constructed, before it.
    rt::testing::PointerDriver pointer{*stage};
    std::vector<std::string> changes;
};

TEST_F(TextFields, RestrictAndMaxCharsApplyToTypedInputOnly) {
    field->setRestrict("0-9");
    field->setMaxChars(3);
    field->setText("abc12345");
    EXPECT_EQ(field->text(), "abc12345") << "code may set any text";
    EXPECT_TRUE(changes.empty()) << "setting the text is no user edit";

    field->setText("");
    focusAtEnd();
    // The letter is dropped and the digits around it stay, which gives "12" and one change. One
    // place is then left of three, so the next call adds only its "3".
    stage->textInput("1a2");
    stage->textInput("3456");  // pasted: cut to the room left
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(changes, (std::vector<std::string>{"12", "123"}));
    stage->textInput("x");  // rejected entirely: no change
    EXPECT_EQ(changes.size(), 2u);

    // The text is full at three characters, but the selected "23" goes before the room is counted,
    // so "9" fits behind "1".
    field->setSelection(1, 3);  // typing over a selection makes room
    stage->textInput("9");
    EXPECT_EQ(field->text(), "19");
}

TEST_F(TextFields, EditingKeysMoveTheCaretAndDeleteWholeCharacters) {
    field->setText(toUtf8(u"ab\U0001F600c"));  // a character outside the BMP takes two units
    focusAtEnd();
    // One key press with the text and caret expected after it. The steps share one field, so each
    // starts where the one before it ended.
    struct Step {
        int key;
        Modifiers modifiers;
        const char16_t* text;
        // In UTF-16 units: a backspace at 4 takes both units of the emoji and lands at 2.
        std::size_t caret;
    };
    // Shift with LEFT selects "c" from 2 back to 1, so the BACKSPACE after it removes "c" and not
    // "b". Ctrl with A selects the last "b"; without that, DELETE would find nothing behind the
    // caret at 1.
    const Step steps[] = {
        {KeyCode::LEFT, {}, u"ab\U0001F600c", 4},
        {KeyCode::BACKSPACE, {}, u"abc", 2},
        {KeyCode::HOME, {}, u"abc", 0},
        {KeyCode::DELETE, {}, u"bc", 0},
        {KeyCode::END, {}, u"bc", 2},
        {KeyCode::LEFT, {.shift = true}, u"bc", 1},
        {KeyCode::BACKSPACE, {}, u"b", 1},
        {'A', {.ctrl = true}, u"b", 1},
        {KeyCode::DELETE, {}, u"", 0},
        {KeyCode::BACKSPACE, {}, u"", 0},
    };
    for (const auto& step : steps) {
        // A key counts as handled even when it has nothing to delete, as in the last step on the
        // empty text.
        EXPECT_TRUE(stage->keyDown(step.key, step.modifiers));
        EXPECT_EQ(toUtf16(field->text()), step.text);
        EXPECT_EQ(field->caretIndex(), step.caret);
    }
    EXPECT_EQ(changes, (std::vector<std::string>{"abc", "bc", "b", ""})) << "only edits that changed the text";
}

TEST_F(TextFields, AListenerThatConsumesAKeyKeepsItFromTheField) {
    field->setText("abc");
    focusAtEnd();
    stage->addEventListener(EventType::KeyDown, [](Event& e) { e.consume(); });
    // The result is true for a consumed key too, so it does not show that the field was edited.
    EXPECT_TRUE(stage->keyDown(KeyCode::BACKSPACE));
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(TextFields, APressFocusesTheFieldAtThePressAndAPressElsewhereRemovesTheFocus) {
    field->setText("abcdef");
    std::vector<std::string> focusEvents;
    field->addEventListener(EventType::FocusIn, [&](Event&) { focusEvents.push_back("in"); });
    field->addEventListener(EventType::FocusOut, [&](Event&) { focusEvents.push_back("out"); });

    // The text starts at x 10 + gutter 2; between "ab" and "cd" lies x 32.
    pointer.tap({33, 20});
    EXPECT_EQ(stage->focus(), field);
    // The press lies 33 − 12 = 21 units into the text, and the nearest gap between characters is
    // at 20, after two of them.
    EXPECT_EQ(field->caretIndex(), 2u);
    EXPECT_TRUE(host.softKeyboardVisible);
    stage->textInput("X");
    EXPECT_EQ(field->text(), "abXcdef");

    // Inside the stage but outside the field, which covers x 10 to 210 and y 10 to 40.
    pointer.tap({300, 300});
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_FALSE(host.softKeyboardVisible);
    EXPECT_EQ(focusEvents, (std::vector<std::string>{"in", "out"}));
    stage->textInput("lost");
    EXPECT_EQ(field->text(), "abXcdef") << "without the focus nothing is typed";
}

TEST_F(TextFields, DragSelectsAndTypingReplacesTheSelection) {
    field->setText("abcdef");
    // The ends lie 1 and 41 units into the text, nearest to the gaps 0 and 4, so "abcd" is
    // selected.
    pointer.drag({13, 20}, {53, 20});
    EXPECT_EQ(field->selectionBeginIndex(), 0u);
    EXPECT_EQ(field->selectionEndIndex(), 4u);
    stage->textInput("Z");
    EXPECT_EQ(field->text(), "Zef");
}

TEST_F(TextFields, ThePasswordDisplayMasksTheShownTextOnly) {
    field->setDisplayAsPassword(true);
    field->setText("secret");
    EXPECT_EQ(field->text(), "secret");
    // The masked line keeps one shown character for each real one, so its end still equals the
    // length of "secret".
    EXPECT_EQ(field->layout().lines.front().end, 6u);
    EXPECT_DOUBLE_EQ(field->textWidth(), 6 * 10.0) << "six bullets of the narrow advance";
}

TEST_F(TextFields, TheInputMethodComposesWithoutEditingUntilItCommits) {
    field->setText("ab");
    focusAtEnd();
    field->setSelection(0, 2);
    // The selected text goes at once, yet no Change event reports it: the list at the end holds
    // the committed text alone.
    stage->textComposition("ni");
    EXPECT_EQ(field->text(), "") << "composing replaces the selection";
    EXPECT_DOUBLE_EQ(field->textWidth(), 20) << "the composition is shown";
    EXPECT_FALSE(stage->keyDown(KeyCode::BACKSPACE)) << "keys belong to the input method while it composes";
    // The commit arrives as ordinary text input and takes the place of "ni". The width stays 20,
    // since one Chinese character is as wide as two Latin ones.
    stage->textInput(toUtf8(u"你"));
    EXPECT_EQ(field->text(), toUtf8(u"你"));
    EXPECT_DOUBLE_EQ(field->textWidth(), 20);
    EXPECT_EQ(changes, (std::vector<std::string>{toUtf8(u"你")}));
}

TEST_F(TextFields, TextIsMeasuredAndWrappedByTheEngine) {
    auto label = std::make_shared<TextField>();
    label->setFontSize(20);
    label->setText(toUtf8(u"Hi 你好"));
    EXPECT_DOUBLE_EQ(label->textWidth(), 3 * 10.0 + 2 * 20.0);
    EXPECT_DOUBLE_EQ(label->textHeight(), 25);

    label->setWordWrap(true);
    // Leaves 50 units inside the gutters. "three" fills them exactly, while "one two" would need
    // 70, so each word gets a line of its own and the height is 3 × 25.
    label->setWidth(2 * TextField::GUTTER + 50);
    label->setText("one two three");
    ASSERT_EQ(label->layout().lines.size(), 3u);
    EXPECT_DOUBLE_EQ(label->textHeight(), 75);
}

TEST_F(TextFields, SettingTheTextItHasChangesNothingAndAnotherTextRedraws) {
    field->setText("abc");
    field->setSelection(1, 2);
    // Drops the request left by the calls above, so that one seen later comes from the setText
    // calls below.
    stage->clearRenderRequest();
    field->setText("abc");
    EXPECT_FALSE(stage->renderRequested());
    EXPECT_EQ(field->selectionBeginIndex(), 1u);
    EXPECT_EQ(field->selectionEndIndex(), 2u);
    field->setText("abd");
    EXPECT_TRUE(stage->renderRequested());
    // A different text puts the caret at its end, while the same text left the selection at 1 to
    // 2.
    EXPECT_EQ(field->caretIndex(), 3u);
}

TEST_F(TextFields, ALongLineScrollsToKeepTheCaretInTheBox) {
    focusAtEnd();
    stage->textInput("abcdefghijklmnopqrstuvwxyz");  // 260 units in a 196-unit box
    // The caret stands at 260 and the box shows 200 less two gutters of 2, so a scroll of 64
    // brings the caret to the right edge.
    EXPECT_DOUBLE_EQ(field->scrollH(), 260 - 196);
    EXPECT_TRUE(stage->keyDown(KeyCode::HOME));
    EXPECT_DOUBLE_EQ(field->scrollH(), 0);
}

TEST_F(TextFields, ASelectionRequestRaisesTheKeyboardAndCanStayShown) {
    field->setText("name");
    stage->setFocus(field);
    field->setSelection(0, field->length());
    field->setAlwaysShowSelection(true);
    field->requestSoftKeyboard();
    // Focusing by code and asking for the keyboard make one request together, not two.
    EXPECT_EQ(host.softKeyboardRequests, 1);
    EXPECT_EQ(field->selectionRects().size(), 1u);
    stage->setFocus(nullptr);
    EXPECT_EQ(field->selectionRects().size(), 1u) << "shown without the focus too";
    field->setAlwaysShowSelection(false);
    EXPECT_TRUE(field->selectionRects().empty());
}

}  // namespace
