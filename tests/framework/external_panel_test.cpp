#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_movie_clip.h"
#include "framework/assets/version_manager.h"
#include "runtime/display/movie_clip.h"
#include "support/fake_url_fetcher.h"
#include "support/panel_test.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

namespace hovrel {
namespace {

constexpr const char* REMOTE_PACKAGE =
    R"({"classes": {"PanelRemote": {"children": [{"template": "Label", "name": "tfTitle", "params": {"text": "remote"}}]}}})";

// A screen whose clip comes from an external package.
class RemotePanel : public PopupPanelHandler {
public:
    std::string panelId() const override { return "PanelRemote"; }
    std::string panelPackage() const override { return "remote/panels.json"; }
};

class ExternalPanelTest : public testing::PanelTest {
protected:
    rt::testing::ScopedFakeUrlFetcher fetcher;
};

TEST_F(ExternalPanelTest, APanelOfAnExternalPackageLoadsAndOpensWhenThePackageArrives) {
    VersionManager::singleton().setAssetRoot("http://127.0.0.1:9/");
    auto panel = std::make_shared<RemotePanel>();
    panel->start();
    EXPECT_FALSE(panel->isLoaded());
    panel->start();  // still on its way: nothing more
    panel->close();
    EXPECT_EQ(fetcher->requests(), std::vector<std::string>{"http://127.0.0.1:9/remote/panels.json?&retry=3"});

    fetcher->succeed("http://127.0.0.1:9/remote/panels.json?&retry=3", REMOTE_PACKAGE);
    loop().runPending();
    ASSERT_TRUE(panel->isLoaded());
    EXPECT_TRUE(panel->isActived());
    ASSERT_NE(panel->getInstanceSurface("tfTitle"), nullptr);
    EXPECT_EQ(stack().back(), panel);
}

TEST_F(ExternalPanelTest, TheHelperHandsOverAPackageClipWithTheCallersContext) {
    std::any seen;
    std::shared_ptr<rt::DisplayObject> source;
    AssetHelper::makeMovieClip("PanelRemote", "pack.json", std::string("ctx"),
                               [&](const std::shared_ptr<rt::DisplayObject>& made, const std::any& ctx) {
                                   source = made;
                                   seen = ctx;
                               });
    fetcher->succeed("pack.json?&retry=3", REMOTE_PACKAGE);
    loop().runPending();
    ASSERT_NE(std::dynamic_pointer_cast<rt::MovieClip>(source), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(seen), "ctx");
}

}  // namespace
}  // namespace hovrel
