/*
 * Checks that the built-in asset library provides the clips and child names that the key screens
 * look up. A table pairs each class with paths of nested children, and childAt resolves every path
 * on a freshly created clip. Further checks cover the pictures of the switches, where the absence
 * of a child matters as much as its presence.
 */
#include "runtime/assets/asset_library.h"
#include "runtime/display/movie_clip.h"
#include "support/process_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

using KeysAssetsTest = ProcessTest;

// A child found by a path of direct-child names ("sample/btnRelay3/btnRelay2").
std::shared_ptr<rt::DisplayObject> childAt(const std::shared_ptr<rt::DisplayObject>& root, const std::string& path) {
    // Each round looks up one path segment in the current node. For "sample/btnGroup0" the first
    // slash is at 6, so "sample" is taken and start becomes 7; the second round finds no slash,
    // takes the rest and stops. A missing child, or a node that is no container, ends the walk
    // with null.
    std::shared_ptr<rt::DisplayObject> node = root;
    std::size_t start = 0;
    while (node && start <= path.size()) {
        const auto end = path.find('/', start);
        auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(node);
        node = container ? container->getChildByName(path.substr(start, end - start)) : nullptr;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return node;
}

TEST_F(KeysAssetsTest, TheKeyScreensClassesHaveTheChildrenTheirScreensRead) {
    struct Expected {
        const char* className;
        std::vector<std::string> children;
    };
    const std::vector<Expected> expected = {
        {"PanelNodeSetting", {"tfTitle", "tfInfo", "btnHelp", "btnCancel"}},
        {"PanelNodeAssociateSetting",
         {"sample/btnGroup3", "sample/btnIrSetLength/tfCaption", "sample/btnRelay1/btnRelay0/tfCaption",
          "sample/btnRelay4/btnRelay3/tfAssociate", "btnHelp", "btnConfirm", "btnCancel", "tfDeviceNameColumn",
          "tfDeviceStatusColumn", "deviceList/container", "deviceList/maskContainer"}},
        {"PanelNodeVSAssociateSetting", {"sample/btnRelay2/btnRelay1/tfAssociate", "btnConfirm", "deviceList/container"}},
        {"PanelNodeGroupSetting",
         {"sample/btnGroup0", "sample/btnRelay3/btnRelay2/tfCaption", "tfDeviceStatusColumnOpen", "tfDeviceStatusColumnClose",
          "deviceList/container"}},
        {"PanelCloneGroupConfirm", {"tfInfoGroup", "btnCheckCloneGroup/tfCaption", "btnConfirm", "btnCancel"}},
        {"AssociateDeviceItem", {"tfDeviceName", "btnChoose"}},
        {"GroupDeviceItem", {"tfDeviceName", "btnOpen", "btnClose"}},
    };
    for (const auto& [className, children] : expected) {
        auto clip = rt::AssetLibrary::builtIn().createClip(className);
        // Ends the test at a class without a clip; a missing child is merely recorded, so one run
        // lists all the missing children of a class.
        ASSERT_TRUE(clip) << className;
        for (const auto& child : children) EXPECT_TRUE(childAt(clip, child)) << className << "." << child;
    }
    // Sub-picture N holds N relay keys; the virtual switch's picture has no group keys and no IR button.
    auto sample = childAt(rt::AssetLibrary::builtIn().createClip("PanelNodeAssociateSetting"), "sample");
    // Keys count from 0, so with 2 relays "btnRelay2/btnRelay1" must exist and
    // "btnRelay2/btnRelay2" must not.
    for (int relays = 1; relays <= 4; ++relays) {
        const std::string subPicture = "btnRelay" + std::to_string(relays) + "/btnRelay";
        EXPECT_TRUE(childAt(sample, subPicture + std::to_string(relays - 1))) << relays;
        EXPECT_FALSE(childAt(sample, subPicture + std::to_string(relays))) << relays;
    }
    auto virtualSample = childAt(rt::AssetLibrary::builtIn().createClip("PanelNodeVSAssociateSetting"), "sample");
    // The table above has already required a "sample" in this panel. That matters here, because
    // childAt on a null root would also return null.
    EXPECT_FALSE(childAt(virtualSample, "btnGroup0"));
    EXPECT_FALSE(childAt(virtualSample, "btnIrSetLength"));
}

}  // namespace
}  // namespace hovrel::testing
