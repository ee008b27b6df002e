/*
 * Drives the sample panel the way a user would: it opens the panel, taps its buttons, presses the
 * back key and checks captions, frames and the parent after each step. The fixture supplies the
 * captions and fetches the shared panel, and the tests move time on by hand so that fades and taps
 * can finish. A separate test checks that the asset library has the named children these steps
 * rely on.
 */
#include "app/managers/language_manager.h"
#include "app/screens/sample/sample_panel_handler.h"
#include "framework/ui/panel_manager.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/movie_clip.h"
#include "support/panel_test.h"

#include <gtest/gtest.h>

#include <string>

namespace hovrel {
namespace {

class PanelSampleTest : public testing::PanelTest {
protected:
    PanelSampleTest() {
        // The captions have to be in place before singleton() is called below, so sample is
        // assigned in the body and not by an initializer, which would run first.
        LanguageManager::singleton().setDataProvider(
            {{"button_caption_return", "Back"}, {"device_state_0", "off"}, {"device_state_1", "on"}});
        sample = SamplePanelHandler::singleton();  // looks its captions up when it is made
    }
    // Gives null when the child is absent or is not a movie clip; tapAndWait dereferences the
    // result, so pass it only names the panel has.
    std::shared_ptr<rt::MovieClip> child(const std::string& name) {
        return std::dynamic_pointer_cast<rt::MovieClip>(sample->getInstanceSurface(name));
    }
    void tapAndWait(const std::string& name) {
        pointer.tap(*child(name));
        advance(300);
    }
    // Compares the parent itself, so a panel that is still fading out counts as open until it is
    // taken off the manager.
    bool open() const { return sample->parent() == PanelManager::singleton().get(); }

    std::shared_ptr<SamplePanelHandler> sample;
};

TEST_F(PanelSampleTest, TheLibraryHoldsThePanelClassesWithTheChildrenTheCodeUses) {
    const auto& library = rt::AssetLibrary::builtIn();
    ASSERT_TRUE(library.hasClass("Panel"));
    auto clip = library.createClip("PanelSample");
    ASSERT_NE(clip, nullptr);
    for (const char* name : {"tfInfo", "btnTap", "rbOn", "rbOff", "btnReturn"}) {
        EXPECT_NE(clip->getChildByName(name), nullptr) << name;
    }
    // The clip needs at least three frames, because the next test expects frame 3 for a checked
    // button and frame 1 for an unchecked one.
    EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(clip->getChildByName("rbOn"))->totalFrames(), 4);
}

TEST_F(PanelSampleTest, ItOpensFadesTakesTapsAndClosesWithTheBackKey) {
    sample->start();
    EXPECT_TRUE(open());
    // Read before any time passes, so the fade is still at its starting value.
    EXPECT_DOUBLE_EQ(sample->panel()->alpha(), PopupPanelHandler::FADE_FROM);
    finishFadeIn();
    EXPECT_DOUBLE_EQ(sample->panel()->alpha(), 1);
    EXPECT_EQ(captionOf(*child("btnReturn")), "Back");
    EXPECT_EQ(captionOf(*child("rbOn")), "on");
    EXPECT_EQ(child("rbOff")->currentFrame(), 3) << "checked once the screen has faded in";

    tapAndWait("btnTap");
    tapAndWait("btnTap");
    EXPECT_EQ(sample->taps(), 2);
    EXPECT_EQ(captionOf(*child("btnTap")), "2");
    tapAndWait("rbOn");
    EXPECT_EQ(child("rbOn")->currentFrame(), 3);
    // Choosing rbOn must also uncheck rbOff, which was the checked one at the start.
    EXPECT_EQ(child("rbOff")->currentFrame(), 1);

    EXPECT_TRUE(pressBackKey());
    finishFadeOut();
    EXPECT_FALSE(open());
    EXPECT_FALSE(sample->isActived());
    EXPECT_FALSE(pressBackKey()) << "nothing left to close: the system has the key";
}

TEST_F(PanelSampleTest, TheReturnButtonClosesIt) {
    sample->start();
    finishFadeIn();
    tapAndWait("btnReturn");
    finishFadeOut();
    EXPECT_FALSE(open());
}

}  // namespace
}  // namespace hovrel
