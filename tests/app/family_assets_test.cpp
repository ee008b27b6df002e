/*
 * Creates clips from the built-in asset library by class name and checks that the named children
 * exist and that buttons have enough states to show. Screens look these children up by name, so a
 * renamed or dropped child would otherwise come to light only when its screen is used. The checks
 * ask for presence alone: a clip with additional children still passes.
 */
#include "runtime/assets/asset_library.h"
#include "runtime/display/movie_clip.h"
#include "support/process_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

using FamilyAssetsTest = ProcessTest;

struct Expected {
    const char* className;
    std::vector<std::string> children;
};

// ASSERT_TRUE needs a function returning void and leaves just this helper, so a class that cannot
// be created ends the walk through the list while the calling test goes on.
void expectChildren(const std::vector<Expected>& expected) {
    for (const auto& [className, children] : expected) {
        auto clip = rt::AssetLibrary::builtIn().createClip(className);
        ASSERT_TRUE(clip) << className;
        for (const auto& child : children) EXPECT_TRUE(clip->getChildByName(child)) << className << "." << child;
    }
}

// Gives 0 when the child is missing or is not a movie clip, so the comparison fails with a
// readable count instead of the test reading through a null pointer.
int framesOf(const rt::MovieClip& clip, const char* child) {
    auto found = std::dynamic_pointer_cast<rt::MovieClip>(clip.getChildByName(child));
    return found ? found->totalFrames() : 0;
}

TEST_F(FamilyAssetsTest, TheCompositionClassesHaveTheChildrenAndFramesItsScreensUse) {
    // An empty child list, as for the split item, checks just that the class can be created.
    expectChildren({
        {"PanelMobileGroupCreateStepName", {"tfTitle", "tfInfo", "tfName", "btnNext", "btnPrev"}},
        {"PanelMobileGroupDeviceSetting", {"tfTitle", "tfDeviceNameColumn", "tfDeviceStatusColumnOpen",
                                           "tfDeviceStatusColumnClose", "btnHelp", "btnConfirm", "btnCancel", "deviceList"}},
        {"MobileGroupDeviceItem", {"tfDeviceName", "btnOpen", "btnClose"}},
        {"MobileGroupSplitItem", {}},
        {"MobileGroupIRItem", {"tfRemoterName", "tfRemoterKey", "btnChoose"}},
        {"MobileGroupAirItem", {"tfRemoterName", "mode", "tfTemp", "wind", "btnChoose"}},
    });
    auto relay = rt::AssetLibrary::builtIn().createClip("MobileGroupDeviceItem");
    EXPECT_EQ(framesOf(*relay, "btnOpen"), 4);
    EXPECT_EQ(framesOf(*relay, "btnClose"), 4);
    auto air = rt::AssetLibrary::builtIn().createClip("MobileGroupAirItem");
    EXPECT_EQ(framesOf(*air, "mode"), 5);  // none, then the four modes
    EXPECT_EQ(framesOf(*air, "wind"), 4);
    EXPECT_EQ(framesOf(*air, "btnChoose"), 4);
}

TEST_F(FamilyAssetsTest, TheMenusHaveTheirEntriesHelpAndBack) {
    // The scene menu is the group menu plus btnSchedule. The relay menu has neither btnSetting nor
    // btnDelete, but because extra children pass, their absence is not checked here.
    expectChildren({
        {"PanelSettingMenuMobileGroup", {"tfTitle", "btnRename", "btnSetting", "btnDelete", "btnHelp", "btnReturn"}},
        {"PanelSettingMenuMobileScene", {"tfTitle", "btnRename", "btnSetting", "btnDelete", "btnSchedule", "btnHelp", "btnReturn"}},
        {"PanelSettingMenuRelay", {"tfTitle", "btnRename", "btnSchedule", "btnIrDetectedSetting", "btnHelp", "btnReturn"}},
    });
}

TEST_F(FamilyAssetsTest, TheScheduleEditorsAndTheAutoTurnOnDialogHaveTheirControls) {
    // These eleven names are what the relay and scene editors have in common. The scene editor
    // needs nothing more, as it has no closing time.
    const std::vector<std::string> editor = {"tfTitle", "tfInfoEnable", "tfInfoOpen", "tfInfoLoop", "btnEnable", "btnOpenDate",
                                             "btnOpenTime", "tfLoop", "btnHelp", "btnCancel", "btnConfirm"};
    // Works on a copy, so the five names for the closing half go to the relay alone: 16 children
    // there, 11 for the scene.
    std::vector<std::string> relay = editor;
    relay.insert(relay.end(), {"tfInfoClose", "btnOpenEnable", "btnCloseEnable", "btnCloseDate", "btnCloseTime"});
    expectChildren({
        {"PanelScheduleRelay", relay},
        {"PanelScheduleScene", editor},
        {"PanelIrDetectedSetting", {"tfTitle", "btnHelp", "tfFrom", "tfTo", "tfDelayClose", "btnFrom", "btnTo", "btnInvalid",
                                    "btnTime", "tfDelay", "btnReturn", "btnConfirm"}},
    });
    auto panel = rt::AssetLibrary::builtIn().createClip("PanelScheduleRelay");
    // The name is streamed into the message because the three toggles share one check, and a
    // failure would not say which of them it was.
    for (const char* toggle : {"btnEnable", "btnOpenEnable", "btnCloseEnable"}) EXPECT_EQ(framesOf(*panel, toggle), 4) << toggle;
    auto ir = rt::AssetLibrary::builtIn().createClip("PanelIrDetectedSetting");
    for (const char* radio : {"btnInvalid", "btnTime"}) EXPECT_EQ(framesOf(*ir, radio), 4) << radio;
}

}  // namespace
}  // namespace hovrel::testing
