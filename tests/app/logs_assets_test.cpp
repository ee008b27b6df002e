/*
 * Checks the built-in asset library against the names and frame counts that the log, alarm and
 * trace screens depend on. Both tests are table-driven: a class name is turned into a clip by the
 * library, and the clip's children are then looked up by instance name. No screen is opened, so a
 * failure here points at the assets and not at a handler. A child renamed in the assets has to be
 * renamed in these tables too.
 */
#include "runtime/assets/asset_library.h"
#include "runtime/display/movie_clip.h"
#include "support/process_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace hovrel::testing {
namespace {

using LogsAssetsTest = ProcessTest;

TEST_F(LogsAssetsTest, TheRecordScreensClassesHaveTheChildrenTheirScreensRead) {
    struct Expected {
        const char* className;
        std::vector<std::string> children;
    };
    const std::vector<Expected> expected = {
        {"PanelLog", {"tfTitle", "tfContent", "btnConfirm"}},
        {"PanelNotificationLog", {"tfTitle", "tfColumnDate", "tfColumnAccount", "tfColumnObject", "btnReturn", "logList"}},
        {"NotificationLogItem", {"tfDate", "tfAccount", "tfInfo"}},
        {"PanelNotificationAlarm", {"tfTitle", "tfAccountInfo", "btnHelp", "btnReturn", "btnAlarmCancel", "btnBeeBlink",
                                    "btnRelayBlink", "list"}},
        {"ListItemTraceTime", {"tfDate"}},
        {"ListItemNotificationAlarm", {"tfTime", "tfName"}},
        {"PanelSystemLog", {"tfTitle", "tfColumnDate", "tfColumnObject", "tfColumnSource", "btnReturn", "logList"}},
        {"SystemLogItem", {"tfDate", "tfInfo", "tfSource"}},
        {"PanelTrace", {"tfTitle", "btnHelp", "btnReturn", "btnCurrent", "btnHistory", "traces"}},
        {"ListItemTrace", {"tfTime", "tfName"}},
    };
    for (const auto& [className, children] : expected) {
        auto clip = rt::AssetLibrary::builtIn().createClip(className);
        // Stops at a class that cannot be created, because the child lookups below dereference the
        // clip. A missing child is just an EXPECT, so one run reports all the missing names of a
        // class.
        ASSERT_TRUE(clip) << className;
        for (const auto& child : children) EXPECT_TRUE(clip->getChildByName(child)) << className << "." << child;
    }
}

TEST_F(LogsAssetsTest, ListsHaveTheirMaskAndButtonsAFramePairPerState) {
    const std::pair<const char*, const char*> lists[] = {
        {"PanelNotificationLog", "logList"}, {"PanelSystemLog", "logList"}, {"PanelNotificationAlarm", "list"}, {"PanelTrace", "traces"}};
    for (const auto& [className, list] : lists) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::AssetLibrary::builtIn().createClip(className)->getChildByName(list));
        // The cast gives null both for a missing child and for one that is not a MovieClip, so
        // this one check covers both.
        ASSERT_TRUE(clip) << className;
        EXPECT_TRUE(clip->getChildByName("container") && clip->getChildByName("maskContainer")) << className;
    }
    const std::tuple<const char*, const char*, int> buttons[] = {
        {"PanelNotificationAlarm", "btnAlarmCancel", 2}, {"PanelNotificationAlarm", "btnBeeBlink", 4},
        {"PanelNotificationAlarm", "btnRelayBlink", 4},  {"PanelTrace", "btnCurrent", 4},
        {"PanelTrace", "btnHistory", 4},                 {"PanelLog", "btnConfirm", 2}};
    // Two frames make up one state: btnConfirm with 2 frames has a single state, while btnBeeBlink
    // with 4 has two, off and on.
    for (const auto& [className, button, frames] : buttons) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::AssetLibrary::builtIn().createClip(className)->getChildByName(button));
        ASSERT_TRUE(clip) << className << "." << button;
        EXPECT_EQ(clip->totalFrames(), frames) << className << "." << button;
    }
    EXPECT_EQ(rt::AssetLibrary::builtIn().createClip("NotificationLogItem")->totalFrames(), 2) << "an alarm row is a button";
}

}  // namespace
}  // namespace hovrel::testing
