/*
 * Builds clips of the built-in asset library by class name and compares them with a table of what
 * the settings, monitoring and device screens look up in them. For each class it checks the named
 * children, the frame count of one drawn button and, where the clip has a list, the parts inside
 * it. A renamed or missing child is thus found here and not when a screen opens.
 */
#include "runtime/assets/asset_library.h"
#include "runtime/display/movie_clip.h"
#include "support/process_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

using SettingsAssetsTest = ProcessTest;

TEST_F(SettingsAssetsTest, TheSettingsMonitoringAndDeviceClassesHaveTheChildrenAndButtonFramesTheirScreensUse) {
    struct Expected {
        const char* className;
        std::vector<std::string> children;
        const char* button;  // a drawn button among them, or nullptr
        int frames;          // its frames: two per state
    };
    const std::vector<Expected> expected = {
        {"PanelSystemSetting", {"tfTitle", "btnHelp", "btnReturn", "list"}, "btnReturn", 2},
        {"ListItemSystemSetting", {"btnMenu"}, "btnMenu", 2},
        {"ListItemSystemSettingAutoLogin", {"btnMenu"}, "btnMenu", 4},
        {"ListItemSystemSettingExit", {"btnMenu"}, "btnMenu", 2},
        {"PanelTimezoneSelector", {"tfTitle", "btnReturn", "timezoneList"}, "btnReturn", 2},
        {"TimezoneItem", {"tfInfo", "btnEnable"}, "btnEnable", 4},
        {"PanelMonitorSetting", {"tfTitle", "tfColumnName", "tfColumnCheck", "btnHelp", "btnReturn", "btnConfirm", "list"},
         "btnConfirm", 2},
        {"ListItemMonitorSetting", {"btnMonitor"}, "btnMonitor", 4},
        {"PanelDeviceManager", {"tfTitle", "tfDeviceNameColumn", "tfDeviceStatusColumn", "deviceList", "btnReturn", "btnHelp",
                                "btnOffline"}, "btnOffline", 2},
        {"PanelOfflineManager", {"tfTitle", "tfDeviceNameColumn", "tfDeviceStatusColumn", "deviceList", "btnReturn"},
         "btnReturn", 2},
        {"DeviceManagerItem", {"btnRename", "btnOperate"}, "btnRename", 6},
    };
    for (const auto& [className, children, button, frames] : expected) {
        SCOPED_TRACE(className);
        auto clip = rt::AssetLibrary::builtIn().createClip(className);
        // Stops the whole test, since the lines below use the clip; classes later in the table are
        // then not checked. A missing child only records a failure, so one run can report several.
        ASSERT_TRUE(clip);
        for (const auto& child : children) EXPECT_TRUE(clip->getChildByName(child)) << child;
        auto drawn = clip->getChildAs<rt::MovieClip>(button);
        ASSERT_TRUE(drawn);
        // At two frames per state a plain button has 2, the auto-login, time zone and monitor
        // buttons have 4 for two states, and btnRename has 6 for three.
        EXPECT_EQ(drawn->totalFrames(), frames);
        for (const char* list : {"list", "timezoneList", "deviceList"})
            if (auto holder = clip->getChildAs<rt::MovieClip>(list)) {
                // The list goes by one of three names depending on the panel, and row clips have
                // none of them and skip this step. Where there is a list, it must hold both its
                // content and its mask.
                EXPECT_TRUE(holder->getChildByName("container"));
                EXPECT_TRUE(holder->getChildByName("maskContainer"));
            }
    }
}

}  // namespace
}  // namespace hovrel::testing
