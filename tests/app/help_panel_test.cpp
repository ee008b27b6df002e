/*
 * Opens the help viewer under a chosen device language and checks which page ends up in its list.
 * The page depends on two things, the key passed to start and the language source, so a test sets
 * the language before it opens the dialog. The dialog is a singleton that is shown again and
 * again, which is why the tests also look for pages left from the showing before. The last test
 * reaches the viewer through a help button instead of calling start itself.
 */
#include "app/components/button_help_handler.h"
#include "app/dialogs/help_panel_handler.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/device/device_language.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"
#include "support/clip_owner.h"
#include "support/dialog_test.h"

#include <gtest/gtest.h>

#include <string>

namespace hovrel {
namespace {

class HelpPanelTest : public testing::DialogTest {
protected:
    // The language source belongs to the whole process, so it is dropped here to keep one test's
    // language out of the next.
    ~HelpPanelTest() override { rt::setDeviceLanguageSource(nullptr); }

    void useLanguage(const std::string& code) {
        // The code is captured by value because the source is called after this function has
        // returned and its reference may be gone.
        rt::setDeviceLanguageSource([code] { return code; });
    }
    std::shared_ptr<rt::DisplayObjectContainer> helpList() const {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(dialog->getInstanceSurface("helpList"));
    }
    // The title of the page the list shows, once laid out; "" without a page.
    std::string pageTitle() const {
        auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ScrollPanelHelper::getItem(helpList(), 0));
        if (!page) return "";
        auto title = page->getChildAs<rt::TextField>("tfPageTitle");
        // The marker keeps a page that lacks a title field apart from an empty list, which gives
        // "".
        return title ? title->text() : "<untitled>";
    }
    // The key given as callers write it, a literal.
    void open(const char* info) {
        dialog->start({{"info", info}});
        finishFadeIn();
    }

    std::shared_ptr<HelpPanelHandler> dialog = HelpPanelHandler::singleton();
};

TEST_F(HelpPanelTest, TheDevicesLanguageChoosesThePage) {
    struct Case {
        std::string language;
        std::string title;
    };
    // zh-TW gets the English page although it is Chinese: the page without a suffix is for zh-CN,
    // and the other two languages fall back to English.
    for (const Case& c : {Case{"zh-CN", "家庭状态"}, Case{"zh-TW", "Family status"}, Case{"fr", "Family status"}}) {
        useLanguage(c.language);
        open("help_trace");
        EXPECT_EQ(textOf(*dialog, "tfTitle"), "Help");
        EXPECT_EQ(pageTitle(), c.title) << c.language;
        auto page = ScrollPanelHelper::getItem(helpList(), 0);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->parent(), helpList()->getChildByName("container").get());
        dialog->close();
        finishFadeOut();
    }
}

TEST_F(HelpPanelTest, EachShowingHasOnePageAndAKeyWithoutOneShowsAnEmptyList) {
    useLanguage("en");
    open("help_system_setting");
    EXPECT_EQ(pageTitle(), "System settings");
    // The dialog is opened again without a close, so the page of the first key has to be removed
    // even though nothing takes its place.
    open("help_key_without_a_page");
    EXPECT_EQ(pageTitle(), "");
    EXPECT_EQ(textOf(*dialog, "tfTitle"), "Help");
    EXPECT_EQ(helpList()->getChildAs<rt::DisplayObjectContainer>("container")->numChildren(), 0);
    open("help_trace");
    EXPECT_EQ(ScrollPanelHelper::getItem(helpList(), 1), nullptr);
}

TEST_F(HelpPanelTest, AStartWithoutAKeyOpensNothing) {
    // The value is a good key under the wrong name, so it is the lack of info that keeps the
    // dialog from loading.
    dialog->start({{"other", std::string("help_trace")}});
    EXPECT_FALSE(dialog->isLoaded());
    EXPECT_TRUE(stack().empty());
}

TEST_F(HelpPanelTest, TheListReachesTheScreensBottomOnceFadedInAndBackCloses) {
    useLanguage("en");
    open("help_trace");
    auto mask = helpList()->getChildByName("maskContainer");
    // The screen's bottom edge, 920, is moved into the list's own coordinates. With the list at
    // 120, no scaling and the mask at 0, the mask must be 800 high.
    const rt::Point bottom = helpList()->globalToLocal({0, 920});
    EXPECT_DOUBLE_EQ(mask->height(), bottom.y - mask->y());
    tapChild(*dialog, "btnReturn");
    finishFadeOut();
    EXPECT_FALSE(dialog->isActived());
}

TEST_F(HelpPanelTest, AHelpButtonOpensTheViewerWithItsKey) {
    useLanguage("zh-CN");
    testing::ClipOwner screen;
    screen.clip->addChild(buttonClip("btnHelp", 2));
    stage->addChild(screen.clip);
    auto button = std::make_shared<ButtonHelpHandler>("help_device_manger");
    button->attach(screen);
    button->onLoaded();
    button->onActive();
    EXPECT_EQ(captionOf(*screen.clip->getChildAs<rt::MovieClip>("btnHelp")), "Help");
    pointer.tap(*screen.clip->getChildByName("btnHelp"));
    advance(200);
    EXPECT_EQ(topPanel(), dialog);
    // The viewer is already on top, but its page can be read only once it is laid out, hence the
    // further wait.
    advance(100);
    EXPECT_EQ(pageTitle(), "设备管理");
}

}  // namespace
}  // namespace hovrel
