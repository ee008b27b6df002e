#include "runtime/assets/asset_library.h"
#include "runtime/display/movie_clip.h"
#include "support/process_fixture.h"

#include <gtest/gtest.h>

#include <string>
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
    };
    for (const auto& [className, children] : expected) {
        auto clip = rt::AssetLibrary::builtIn().createClip(className);
        ASSERT_TRUE(clip) << className;
        for (const auto& child : children) EXPECT_TRUE(clip->getChildByName(child)) << className << "." << child;
    }
}

}  // namespace
}  // namespace hovrel::testing
