/*
 * Checks the confirm dialog from opening to the end of its fade-out: its texts, which buttons are
 * shown, and when its two callbacks run. OK runs the confirm callback at once, while the close
 * callback waits until the dialog has left the stack. The tests drive it by taps and the back key
 * and move the clock themselves. Both callbacks write into one log, so the order of events can be
 * compared as a list, across several dialogs if need be.
 */
#include "app/managers/configure_manager.h"
#include "app/managers/configure_document.h"
#include "app/managers/language_manager.h"
#include "app/dialogs/confirm_panel_handler.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"
#include "support/panel_test.h"

#include <memory>
#include <string>
#include <vector>

namespace hovrel {
namespace {

// Longer than the gesture recognizer waits before it delivers a tap.
constexpr int TAP_DELIVERY_MS = 250;

// The built-in configuration and English have to be in place before a dialog opens, because the
// captions compared below are the English ones.
class ConfirmPanelTest : public testing::PanelTest {
protected:
    ConfirmPanelTest() {
        ConfigureManager::singleton().setDataProvider(builtInConfiguration());
        LanguageManager::singleton().useDeviceLanguage("en");
    }

    // A dialog started with `param` plus callbacks that log "confirm" and "close".
    std::shared_ptr<ConfirmPanelHandler> open(PanelParam param, const std::string& name = "") {
        auto dialog = std::make_shared<ConfirmPanelHandler>();
        // The name is captured by copy, since the callbacks run long after this function has
        // returned. It goes in front of the logged word to tell several dialogs apart.
        param.set("cbConfirm", [this, name] { log.push_back(name + "confirm"); });
        param.set("cbClose", ConfirmPanelHandler::Callback([this, name] { log.push_back(name + "close"); }));
        dialog->start(param);
        return dialog;
    }
    static std::string textOf(const ConfirmPanelHandler& dialog, const char* field) {
        auto text = std::dynamic_pointer_cast<rt::TextField>(dialog.getInstanceSurface(field));
        return text ? text->text() : "<none>";
    }
    static bool shown(const ConfirmPanelHandler& dialog, const char* button) {
        auto node = dialog.getInstanceSurface(button);
        return node && node->visible();
    }
    // "YES2", "YES NO", ... : the buttons shown.
    static std::string buttonsOf(const ConfirmPanelHandler& dialog) {
        std::string shownButtons;
        for (const char* button : {"btnYES2", "btnYES", "btnNO"}) {
            // Skips the three letters "btn", so "btnYES2" is listed as "YES2", and puts a blank
            // between two names.
            if (shown(dialog, button)) shownButtons += (shownButtons.empty() ? "" : " ") + std::string(button + 3);
        }
        return shownButtons;
    }
    void tap(const ConfirmPanelHandler& dialog, const char* button) {
        pointer.tap(*dialog.getInstanceSurface(button));
        // Without this wait a check right after the tap would run before the button has heard of
        // it.
        advance(TAP_DELIVERY_MS);
    }
};

TEST_F(ConfirmPanelTest, OkRunsTheConfirmCallbackAtOnceAndTheCloseCallbackOnceTheDialogHasGone) {
    auto dialog = open({{"info", std::string("Delete the group?")}});
    finishFadeIn();
    EXPECT_EQ(textOf(*dialog, "tfInfo"), "Delete the group?");
    EXPECT_EQ(textOf(*dialog, "tfCaption"), "");
    EXPECT_EQ(buttonsOf(*dialog), "YES2");
    EXPECT_EQ(captionOf(*std::dynamic_pointer_cast<rt::MovieClip>(dialog->getInstanceSurface("btnYES2"))), "OK");

    tap(*dialog, "btnYES2");
    // No close yet, because the dialog has just begun to fade.
    EXPECT_EQ(log, std::vector<std::string>{"confirm"});
    // Still fading out: a second OK confirms nothing more.
    EXPECT_EQ(stack().size(), 1u);
    tap(*dialog, "btnYES2");
    finishFadeOut();
    EXPECT_EQ(log, (std::vector<std::string>{"confirm", "close"}));
    EXPECT_TRUE(stack().empty());
    // With the dialog gone, no button is found or visible any more.
    EXPECT_EQ(buttonsOf(*dialog), "");
}

// Both ways out must log "close" and nothing else, so a caller can use the confirm callback alone
// as the yes.
TEST_F(ConfirmPanelTest, CancelAndTheBackKeyCloseWithoutConfirming) {
    auto question = open({{"info", std::string("Sure?")}, {"style", 2}});
    finishFadeIn();
    EXPECT_EQ(buttonsOf(*question), "YES NO");
    EXPECT_EQ(captionOf(*std::dynamic_pointer_cast<rt::MovieClip>(question->getInstanceSurface("btnNO"))), "Cancel");
    EXPECT_EQ(captionOf(*std::dynamic_pointer_cast<rt::MovieClip>(question->getInstanceSurface("btnYES"))), "OK");
    tap(*question, "btnNO");
    finishFadeOut();
    EXPECT_EQ(log, std::vector<std::string>{"close"});

    // Empties the log so that the second half proves its own close and not the one from above.
    log.clear();
    open({{"info", std::string("Sure?")}, {"style", 2}});
    finishFadeIn();
    EXPECT_TRUE(pressBackKey());
    finishFadeOut();
    EXPECT_EQ(log, std::vector<std::string>{"close"});
}

TEST_F(ConfirmPanelTest, TheStyleBitsChooseTheButtonsAndMissingValuesLeaveTheDefaults) {
    struct Case {
        PanelParam param;
        const char* buttons;
    };
    // Bit 2 of the style asks for the pair of buttons: 2 and 3 have it, 0 and 1 do not. The style
    // is read from a signed, an unsigned or a floating number alike, and without one there is a
    // single OK.
    std::vector<Case> cases = {
        {{}, "YES2"},
        {{{"style", 0}, {"info", std::string()}}, "YES2"},
        {{{"style", 1}}, "YES2"},
        {{{"style", 2u}}, "YES NO"},
        {{{"style", 3.0}}, "YES NO"},
    };
    for (auto& c : cases) {
        auto dialog = open(c.param);
        finishFadeIn();
        EXPECT_EQ(buttonsOf(*dialog), c.buttons);
        EXPECT_EQ(textOf(*dialog, "tfInfo"), "");
        // Each dialog is closed and faded out before the next one opens, so that they don't pile
        // up on the stack.
        dialog->close();
        finishFadeOut();
    }
}

TEST_F(ConfirmPanelTest, ALaterDialogLiesOverTheEarlierOneAndTheBackKeyClosesItFirst) {
    auto first = open({{"info", std::string("first")}}, "first ");
    finishFadeIn();
    auto second = open({{"info", std::string("second")}}, "second ");
    finishFadeIn();
    ASSERT_EQ(stack().size(), 2u);
    EXPECT_EQ(stack().back(), second);

    // Where the first dialog's OK is drawn, the second takes the tap.
    tap(*first, "btnYES2");
    // The tap was aimed at the first dialog's button, yet the first dialog's callback stays
    // silent.
    EXPECT_EQ(log, std::vector<std::string>{"second confirm"});
    finishFadeOut();

    auto third = open({{"info", std::string("third")}}, "third ");
    finishFadeIn();
    EXPECT_TRUE(pressBackKey());
    advance(300);
    // Still fading out: the back key reaches the same dialog again.
    EXPECT_TRUE(pressBackKey());
    advance(300);
    // Still two dialogs 600 ms after the first key press, so the second press neither cut the fade
    // short nor went through to the dialog below.
    EXPECT_EQ(stack().size(), 2u);
    finishFadeOut();
    EXPECT_EQ(stack().size(), 1u);
    // The third dialog has gone by now, so the same key reaches the first one.
    EXPECT_TRUE(pressBackKey());
    finishFadeOut();
    // "third close" appears once in spite of the two key presses, and the dialogs closed by the
    // key have no confirm.
    EXPECT_EQ(log, (std::vector<std::string>{"second confirm", "second close", "third close", "first close"}));
}

TEST_F(ConfirmPanelTest, SetInfoChangesTheShownTextAndAfterTheCloseOnlyTheStoredOne) {
    auto dialog = open({{"info", std::string("10 s")}});
    finishFadeIn();
    dialog->setInfo("9 s");
    EXPECT_EQ(textOf(*dialog, "tfInfo"), "9 s");
    dialog->close();
    finishFadeOut();
    // The text field may be gone by now, so the call must manage without it and must not bring the
    // dialog back.
    dialog->setInfo("8 s");
    EXPECT_EQ(dialog->info(), "8 s");
    EXPECT_TRUE(stack().empty());
}

}  // namespace
}  // namespace hovrel
