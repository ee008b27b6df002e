/*
 * Creates clips by class name from the built-in asset library and checks that they hold the
 * children the dialogs look up by name. No dialog is started, so a failure here points to the
 * drawn assets and not to a handler. The helpers check one kind of child each, a text field, a
 * button or a scroll list, and put the child's name in the failure message. The pages are looked
 * up by help key, and the picker wheels are measured against the row they show.
 */
#include "runtime/assets/asset_library.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"
#include "support/process_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel {
namespace {

// The drawn classes of the rename and help dialogs and the pickers, with the
// children their code uses.
class HelpDialogsLibraryTest : public testing::ProcessTest {
protected:
    static std::shared_ptr<rt::MovieClip> make(const std::string& className) {
        return rt::AssetLibrary::builtIn().createClip(className);
    }
    // The ASSERT leaves this helper and not the calling test, so the test goes on to the next
    // child after a missing field.
    static void expectText(const rt::DisplayObjectContainer& clip, const std::string& name, bool input = false) {
        auto field = clip.getChildAs<rt::TextField>(name);
        ASSERT_NE(field, nullptr) << name;
        // The comparison works both ways: a caption that can be edited fails just as a name field
        // that cannot.
        EXPECT_EQ(field->type() == rt::TextFieldType::Input, input) << name;
    }
    static void expectButton(const rt::DisplayObjectContainer& clip, const std::string& name) {
        auto button = clip.getChildAs<rt::MovieClip>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_GE(button->totalFrames(), 2) << name;
        EXPECT_NE(button->getChildAs<rt::TextField>("tfCaption"), nullptr) << name;
        EXPECT_GE(button->height(), 88) << name;
    }
    // A list clip of the scroll helper; gives its window's height.
    static double expectList(const rt::DisplayObjectContainer& clip, const std::string& name) {
        auto list = clip.getChildAs<rt::DisplayObjectContainer>(name);
        if (!list) {
            // The ASSERT macros need a function that returns void, so the failure is recorded by
            // hand here. The 0 returned cannot pass for a wheel's height, since that is compared
            // with seven rows of a height above 0.
            ADD_FAILURE() << name;
            return 0;
        }
        auto container = list->getChildAs<rt::DisplayObjectContainer>("container");
        auto mask = list->getChildByName("maskContainer");
        EXPECT_NE(container, nullptr) << name;
        EXPECT_NE(mask, nullptr) << name;
        if (container && mask) {
            // Without this link the container would be drawn past the list's window, even with
            // both children in place.
            EXPECT_EQ(container->mask(), mask) << name;
        }
        // The mask gives the visible window; the list's own height could also count rows that lie
        // outside it.
        return mask ? mask->height() : 0;
    }
};

TEST_F(HelpDialogsLibraryTest, TheRenameAndHelpDialogsHaveTheirChildren) {
    auto rename = make("PanelRename");
    ASSERT_NE(rename, nullptr);
    expectText(*rename, "tfCaption");
    expectText(*rename, "tfName", true);
    expectButton(*rename, "btnConfirm");
    expectButton(*rename, "btnCancel");

    auto help = make("PanelHelp");
    ASSERT_NE(help, nullptr);
    expectText(*help, "tfTitle");
    expectList(*help, "helpList");
    expectButton(*help, "btnReturn");
}

TEST_F(HelpDialogsLibraryTest, EveryHelpKeyWithAPageHasItInBothLanguagesWithText) {
    // The keys are class names, so their spelling, such as manger, has to match the library letter
    // for letter.
    const std::vector<std::string> keys = {
        "help_create_group_device", "help_device_manger", "help_group_device_manager",
        "help_group_device_manager_ovane", "help_group_manger", "help_group_manger_ovane", "help_group_setting_menu",
        "help_ir_detected_setting", "help_ir_learn", "help_ir_wait", "help_monitor_setting", "help_node_setting", "help_notification_accounts",
        "help_notification_setting", "help_register_user", "help_relay_rename", "help_schedule_mobile_scene",
        "help_remoter_air_configure", "help_schedule_relay", "help_setting_menu_relay", "help_setting_menu_scene",
        "help_system_setting", "help_trace", "help_notification_alarm"};
    for (const auto& key : keys) {
        // A key names two clips: help_trace is the Chinese page and help_trace_en the English one.
        for (const std::string& page : {key, key + "_en"}) {
            auto clip = make(page);
            ASSERT_NE(clip, nullptr) << page;
            auto text = clip->getChildAs<rt::TextField>("tfPageText");
            ASSERT_NE(text, nullptr) << page;
            // The size counts bytes. A Chinese character takes three in UTF-8, so 14 of them (42
            // bytes) are enough to pass.
            EXPECT_GT(text->text().size(), 40u) << page;
            EXPECT_GE(clip->width(), 640) << page;
            EXPECT_GT(clip->height(), text->height()) << page;
        }
    }
}

TEST_F(HelpDialogsLibraryTest, ThePickersHaveWheelsSevenRowsHigh) {
    auto row = make("DateItem");
    ASSERT_NE(row, nullptr);
    expectText(*row, "tfCaption");
    // The height is measured on the row clip, so the wheels are held to the row as drawn and not
    // to a fixed number.
    const double rowHeight = row->height();
    // With a row height of 0 the check below would compare 0 with 0 and accept a wheel without a
    // window.
    EXPECT_GT(rowHeight, 0);

    struct Picker {
        std::string className;
        std::vector<std::string> wheels;
        std::vector<std::string> fields;
    };
    for (const Picker& picker : {Picker{"PanelDatePicker", {"yearList", "monthList", "dayList"}, {"tfYear", "tfMonth", "tfDay"}},
                                 Picker{"PanelTimePicker", {"hourList", "minList"}, {"tfHour", "tfMin"}}}) {
        auto clip = make(picker.className);
        ASSERT_NE(clip, nullptr) << picker.className;
        // The match is exact: a row 40 high needs a window of 280, so that no row is cut at the
        // edge.
        for (const auto& wheel : picker.wheels) EXPECT_EQ(expectList(*clip, wheel), 7 * rowHeight) << wheel;
        for (const auto& field : picker.fields) expectText(*clip, field);
        expectButton(*clip, "btnConfirm");
    }
}

}  // namespace
}  // namespace hovrel
