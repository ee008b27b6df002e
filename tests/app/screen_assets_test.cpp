/*
 * Checks that the built-in asset library has the classes, child names and frame counts that the
 * screens look up by string. A renamed or lost child is then reported here by class and name. The
 * first two tests walk tables of class and children; the frame checks rest on one layout rule,
 * that a state owns two neighbouring frames, so state n begins at frame 2n + 1.
 */
#include "runtime/assets/asset_library.h"
#include "runtime/display/movie_clip.h"
#include "support/process_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

using ScreenAssetsTest = ProcessTest;

// One row of a table: a library class and the names that must be found among its children on the
// frame a new clip starts with.
struct Expected {
    const char* className;
    std::vector<std::string> children;
};

// Null when the child is missing or is not a movie clip, so a name in use must belong to a clip
// before its frames are asked for.
std::shared_ptr<rt::MovieClip> childClip(const rt::MovieClip& clip, const std::string& name) {
    return std::dynamic_pointer_cast<rt::MovieClip>(clip.getChildByName(name));
}

TEST_F(ScreenAssetsTest, TheLoginAndHomeClassesHaveTheChildrenTheirScreensRead) {
    const std::vector<Expected> expected = {
        {"PanelLogin", {"series", "tfLoginName", "tfPassword", "tfLoginNameInfo", "tfPasswordInfo", "btnLogin",
                        "btnRemember", "btnAutoLogin"}},
        {"PanelGroupManager", {"tfTitle", "groupList", "btnNotification", "btnSetting", "btnHelp"}},
        {"PanelGroupManagerOvane", {"tfTitle", "groupList", "btnNotification", "btnSetting", "btnHelp", "btnTrace",
                                    "btnMonitor", "btnAlarmDown"}},
        {"MobileGroupItem", {"btnOn", "btnOff", "btnSetting"}},
        {"MobileGroupAddItem", {"tfCaption"}},
    };
    for (const auto& [className, children] : expected) {
        auto clip = rt::AssetLibrary::builtIn().createClip(className);
        // A class that is not there ends the test, as its children could not be asked for; a
        // missing child is reported and the loop goes on, so one run lists them all.
        ASSERT_TRUE(clip) << className;
        for (const auto& child : children) EXPECT_TRUE(clip->getChildByName(child)) << className << "." << child;
    }
}

// After the table of children come the frame counts, since a state beyond a clip's last frame
// could not be shown.
TEST_F(ScreenAssetsTest, TheAreaClassesHaveTheChildrenAndStatesTheirScreensUse) {
    const std::vector<Expected> expected = {
        {"PanelGroupDeviceManagerOvane", {"tfTitle", "btnHelp", "btnReturn", "menuList", "contentList"}},
        {"PanelGroupDeviceManager", {"tfTitle", "btnHelp", "btnReturn", "deviceList"}},
        {"MobileGroupDeviceListItem", {"container", "maskContainer"}},
        {"GroupDeviceMenuItem", {"tfCaption"}},
        {"RelayItem", {"tfCaption", "scheduleIcon", "irIcon"}},
        {"SocketItem", {"tfCaption", "scheduleIcon", "irIcon"}},
        {"CurtainItem", {"tfName", "btnOpen", "btnPause", "btnClose", "scheduleIcon"}},
        {"MobileSceneItem", {"tfCaption", "scheduleIcon"}},
        {"MobileSceneAddItem", {"tfCaption"}},
        {"RemoterAddItem", {"btnAdd"}},
        {"PanelRelayRename", {"tfTitle", "tfInfo", "btnHelp", "btnSkip"}},
    };
    for (const auto& [className, children] : expected) {
        auto clip = rt::AssetLibrary::builtIn().createClip(className);
        ASSERT_TRUE(clip) << className;
        for (const auto& child : children) EXPECT_TRUE(clip->getChildByName(child)) << className << "." << child;
    }
    // Frame pairs: switches three states, tabs and curtain buttons two, marks two.
    for (const char* item : {"RelayItem", "SocketItem"}) {
        // Three states of two frames give 6, and the loop stops at frames 1, 3 and 5. The caption
        // is looked up at each stop because a child can be present on some frames and absent on
        // others.
        auto clip = rt::AssetLibrary::builtIn().createClip(item);
        EXPECT_EQ(clip->totalFrames(), 6) << item;
        for (int state = 0; state < 3; ++state) {
            clip->gotoAndStop(2 * state + 1);
            EXPECT_TRUE(clip->getChildByName("tfCaption")) << item << " state " << state;
        }
        // The marks are read while the item stands at frame 5, its last state; two states of two
        // frames give 4.
        for (const char* mark : {"scheduleIcon", "irIcon"}) EXPECT_EQ(childClip(*clip, mark)->totalFrames(), 4) << mark;
    }
    EXPECT_EQ(rt::AssetLibrary::builtIn().createClip("GroupDeviceMenuItem")->totalFrames(), 4);
    auto curtain = rt::AssetLibrary::builtIn().createClip("CurtainItem");
    for (const char* button : {"btnOpen", "btnPause", "btnClose"}) EXPECT_EQ(childClip(*curtain, button)->totalFrames(), 4);
}

TEST_F(ScreenAssetsTest, ButtonsHaveAFramePairPerStateAndTheSeriesItsLabel) {
    auto login = rt::AssetLibrary::builtIn().createClip("PanelLogin");
    // The series child is moved by label instead of by number, so this checks that the label
    // exists.
    EXPECT_TRUE(childClip(*login, "series")->gotoAndStop("zandrel"));
    for (const char* button : {"btnLogin", "btnRemember", "btnAutoLogin"}) EXPECT_EQ(childClip(*login, button)->totalFrames(), 4);
    auto row = rt::AssetLibrary::builtIn().createClip("MobileGroupItem");
    // Row buttons have three states and so 6 frames, against 4 for the two-state buttons of the
    // login panel.
    for (const char* button : {"btnOn", "btnOff", "btnSetting"}) EXPECT_EQ(childClip(*row, button)->totalFrames(), 6);
    auto setting = childClip(*row, "btnSetting");
    // The name field has to be present in all three states of the settings button, at frames 1, 3
    // and 5.
    for (int state = 0; state < 3; ++state) {
        setting->gotoAndStop(2 * state + 1);
        EXPECT_TRUE(setting->getChildByName("tfName")) << "state " << state;
    }
    auto ovane = rt::AssetLibrary::builtIn().createClip("PanelGroupManagerOvane");
    auto message = childClip(*ovane, "btnNotification");
    // Frame 3 begins the second state, where the mail count is needed.
    message->gotoAndStop(3);
    EXPECT_TRUE(message->getChildByName("tfMailCount"));
    EXPECT_EQ(childClip(*ovane, "btnAlarmDown")->totalFrames(), 4);
}

}  // namespace
}  // namespace hovrel::testing
