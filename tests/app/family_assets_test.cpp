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

void expectChildren(const std::vector<Expected>& expected) {
    for (const auto& [className, children] : expected) {
        auto clip = rt::AssetLibrary::builtIn().createClip(className);
        ASSERT_TRUE(clip) << className;
        for (const auto& child : children) EXPECT_TRUE(clip->getChildByName(child)) << className << "." << child;
    }
}

int framesOf(const rt::MovieClip& clip, const char* child) {
    auto found = std::dynamic_pointer_cast<rt::MovieClip>(clip.getChildByName(child));
    return found ? found->totalFrames() : 0;
}

TEST_F(FamilyAssetsTest, TheCompositionClassesHaveTheChildrenAndFramesItsScreensUse) {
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
    expectChildren({
        {"PanelSettingMenuMobileGroup", {"tfTitle", "btnRename", "btnSetting", "btnDelete", "btnHelp", "btnReturn"}},
        {"PanelSettingMenuMobileScene", {"tfTitle", "btnRename", "btnSetting", "btnDelete", "btnSchedule", "btnHelp", "btnReturn"}},
        {"PanelSettingMenuRelay", {"tfTitle", "btnRename", "btnSchedule", "btnIrDetectedSetting", "btnHelp", "btnReturn"}},
    });
}

}  // namespace
}  // namespace hovrel::testing
