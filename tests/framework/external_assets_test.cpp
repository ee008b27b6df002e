/*
 * Checks the loading of packages, JSON texts that hold clip classes and bitmaps, from request to
 * finished asset. An asset asks for a name out of a package; the package is fetched, built on a
 * later turn of the loop, and then the waiting assets complete. The fake fetcher answers when a
 * test tells it to, so tests alternate between answering a URL, running the loop and advancing the
 * clock. The URLs end in the number of tries left, the current one included, which shows how far
 * the retries have gone.
 */
#include "framework/assets/asset_bitmap.h"
#include "framework/assets/asset_domain.h"
#include "framework/assets/asset_movie_clip.h"
#include "framework/assets/assets_loader.h"
#include "framework/assets/retry_loader.h"
#include "framework/assets/version_manager.h"
#include "runtime/display/bitmap_data.h"
#include "runtime/display/movie_clip.h"
#include "support/fake_url_fetcher.h"
#include "support/process_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace hovrel {
namespace {

// A package holding the clip classes `names` and the bitmap "dot".
std::string packageOf(const std::vector<std::string>& names) {
    // The text is joined by hand, so names go in unescaped and must hold no quotes or backslashes.
    // An empty list still gives a valid package, with the bitmap alone.
    std::string classes;
    for (const auto& name : names) {
        if (!classes.empty()) classes += ",";
        classes += "\"" + name + R"(": {"children": [{"type": "shape", "name": "face", "draw": [{"fill": "#336699", "rect": [0, 0, 10, 10]}]}]})";
    }
    return R"({"classes": {)" + classes + R"(}, "bitmaps": {"dot": {"palette": {"#": "#FF0000"}, "rows": ["##", "##"]}}})";
}

class ExternalAssetsTest : public testing::ProcessTest {
protected:
    rt::testing::FakeUrlFetcher& fetcher() { return _fetcher.fetcher(); }

    // Makes a clip asset of `className` from `packageName`, noting its completion.
    std::shared_ptr<AssetMovieClip> clipAsset(const std::string& className, const std::string& packageName = "") {
        return AssetMovieClip::make(className, packageName, [this](const std::shared_ptr<AssetMovieClip>& asset) {
            completed.push_back(asset->clsName());
            completedAssets.push_back(asset.get());
        });
    }

    std::vector<std::string> completed;
    // Plain pointers, good for comparing identity; a test that looks for an asset here has to hold
    // it itself.
    std::vector<const AssetMovieClip*> completedAssets;

private:
    rt::testing::ScopedFakeUrlFetcher _fetcher;
};

TEST_F(ExternalAssetsTest, APackagesUrlIsItsNameUnlessAVersionAndARootAreSet) {
    clipAsset("Card");
    // With no package name given, the class name and ".json" make one, and the version part stays
    // empty.
    EXPECT_EQ(fetcher().pending(), std::vector<std::string>{"Card.json?&retry=3"});

    VersionManager::singleton().setAssetRoot("http://127.0.0.1:9/assets/");
    VersionManager::singleton().dataProvider({{"Row.json", "7"}, {"Empty.json", ""}});
    clipAsset("Row");
    clipAsset("Empty");
    // The first request keeps its URL, as root and versions affect the requests made after they
    // are set. An empty version counts as none.
    EXPECT_EQ(fetcher().pending(), (std::vector<std::string>{"Card.json?&retry=3",
                                                             "http://127.0.0.1:9/assets/Row.json?ver=7&retry=3",
                                                             "http://127.0.0.1:9/assets/Empty.json?&retry=3"}));
    EXPECT_EQ(VersionManager::singleton().version("Other"), "");
}

TEST_F(ExternalAssetsTest, AssetsWaitingForTheirPackageCompleteInOrderAndLaterOnesAtOnce) {
    auto first = clipAsset("Card", "cards.json");
    auto second = clipAsset("Card", "cards.json");
    auto other = clipAsset("Badge", "cards.json");
    EXPECT_EQ(fetcher().pending().size(), 1u);  // one package, fetched once
    ASSERT_TRUE(fetcher().succeed("cards.json?&retry=3", packageOf({"Card", "Badge"})));
    EXPECT_TRUE(completed.empty());  // the package is made on a later turn
    loop().runPending();
    ASSERT_EQ(completedAssets.size(), 3u);
    // Class names in no fixed order; the assets of one name in their order.
    const auto at = [&](const AssetMovieClip* asset) {
        // The position in the completion list; an asset that did not complete gives 3, the list's
        // size, which is why less than 3 proves it is there.
        return std::find(completedAssets.begin(), completedAssets.end(), asset) - completedAssets.begin();
    };
    EXPECT_LT(at(first.get()), at(second.get()));
    EXPECT_LT(at(other.get()), 3);
    ASSERT_TRUE(first->clip());
    // Two assets of one class share the package but get a clip each.
    EXPECT_NE(first->clip(), second->clip());
    EXPECT_EQ(first->clip()->parent(), first.get());
    EXPECT_NE(first->clip()->getChildByName("face"), nullptr);
    EXPECT_EQ(other->assetSource(), other->clip());
    EXPECT_EQ(countDebugLines("cards.json? url load completed."), 1u);
    EXPECT_EQ(countDebugLines("cards.json? load completed."), 1u);

    completed.clear();
    // The package is ready by now, so the asset completes inside the call, without a fetch or a
    // turn of the loop.
    auto late = clipAsset("Card", "cards.json");
    EXPECT_EQ(completed, std::vector<std::string>{"Card"});
    EXPECT_TRUE(fetcher().pending().empty());
}

TEST_F(ExternalAssetsTest, FourPackagesLoadAtATimeAndAFailedOneFreesItsPlace) {
    for (int i = 1; i <= 6; ++i) clipAsset("Card", "p" + std::to_string(i) + ".json");
    EXPECT_EQ(fetcher().pending(), (std::vector<std::string>{"p1.json?&retry=3", "p2.json?&retry=3",
                                                             "p3.json?&retry=3", "p4.json?&retry=3"}));
    fetcher().succeed("p2.json?&retry=3", packageOf({"Card"}));
    loop().runPending();
    EXPECT_EQ(fetcher().pending().back(), "p5.json?&retry=3");

    // p1 fails three times; 3000 ms after the last, its place goes to p6.
    fetcher().fail("p1.json?&retry=3");
    advance(3000);
    fetcher().fail("p1.json?&retry=2");
    advance(3000);
    fetcher().fail("p1.json?&retry=1");
    advance(2999);
    // These are p3, p4 and p5. The third failure holds its place for the full 3000 ms although no
    // retry follows, so p6 is still waiting at 2999.
    EXPECT_EQ(fetcher().pending().size(), 3u);
    advance(1);
    EXPECT_EQ(fetcher().pending().back(), "p6.json?&retry=3");
    EXPECT_EQ(countDebugLines("p1.json? load failed."), 3u);
    EXPECT_EQ(countDebugLines("p1.json failed to load"), 1u);
}

TEST_F(ExternalAssetsTest, ABadPackageIsRetriedLikeAFailedFetch) {
    clipAsset("Card", "bad.json");
    // The fetch itself succeeds; the child type "wheel" makes the building fail, and that uses up
    // a try and waits 3000 ms just as a failed fetch does.
    fetcher().succeed("bad.json?&retry=3", R"({"classes": {"Card": {"children": [{"type": "wheel"}]}}})");
    loop().runPending();
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(countDebugLines("bad.json? load failed."), 1u);
    advance(3000);
    fetcher().succeed("bad.json?&retry=2", packageOf({"Card"}));
    loop().runPending();
    EXPECT_EQ(completed, std::vector<std::string>{"Card"});
}

TEST_F(ExternalAssetsTest, APreloadFetchesTheBytesAndALaterRequestMakesThePackageOfThem) {
    AssetsLoaderSettings settings;
    settings.url = "pre.json";
    AssetsLoader::startPreload(settings);
    EXPECT_EQ(fetcher().pending(), std::vector<std::string>{"pre.json?&retry=3"});
    fetcher().succeed("pre.json?&retry=3", packageOf({"Card"}));
    // The bytes are already there, so the package is built from them; the request count of 1 below
    // shows that nothing was fetched twice.
    clipAsset("Card", "pre.json");
    loop().runPending();
    EXPECT_EQ(completed, std::vector<std::string>{"Card"});
    EXPECT_EQ(fetcher().requests().size(), 1u);
}

TEST_F(ExternalAssetsTest, BitmapsComeFromThePackageAndAreSharedByName) {
    auto first = AssetBitmap::make("dot", "pics.json");
    fetcher().succeed("pics.json?&retry=3", packageOf({}));
    loop().runPending();
    ASSERT_TRUE(first->bitmapData());
    EXPECT_EQ(first->bitmapData()->width(), 2);
    auto second = AssetBitmap::make("dot", "pics.json");
    // Same object: bitmap data is shared, unlike clips, which are made per asset.
    EXPECT_EQ(second->bitmapData(), first->bitmapData());
}

TEST_F(ExternalAssetsTest, ARetryLoaderTriesThreeTimesThreeSecondsApart) {
    EXPECT_THROW(RetryLoader(""), std::invalid_argument);
    auto loader = std::make_shared<RetryLoader>("http://127.0.0.1:9/x.json?ver=2");
    int failures = 0;
    loader->onFailed([&](RetryLoader&) { ++failures; });
    loader->loadURL({});
    // The address already has a query, so the count is joined with "&" alone; a plain one gets
    // "?&", as with y.json below.
    EXPECT_EQ(fetcher().pending(), std::vector<std::string>{"http://127.0.0.1:9/x.json?ver=2&retry=3"});
    fetcher().fail(fetcher().pending().front(), "refused");
    advance(2999);
    EXPECT_TRUE(fetcher().pending().empty());
    advance(1);
    fetcher().fail(fetcher().pending().at(0));
    advance(3000);
    EXPECT_EQ(fetcher().pending(), std::vector<std::string>{"http://127.0.0.1:9/x.json?ver=2&retry=1"});
    fetcher().fail(fetcher().pending().front());
    // The third try was the last, but the failure is told 3000 ms later, not at once.
    EXPECT_EQ(failures, 0);
    advance(3000);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(countDebugLines("load failed.,refused"), 1u);

    // Set now that nothing is left, a failure callback runs at once.
    int late = 0;
    loader->onFailed([&](RetryLoader&) { ++late; });
    EXPECT_EQ(late, 1);

    auto succeeded = std::make_shared<RetryLoader>("y.json");
    succeeded->loadURL({});
    fetcher().succeed("y.json?&retry=3", "bytes");
    // The bytes are there as soon as the fetch succeeds, and a success callback set afterwards is
    // called at once, like the late failure one.
    ASSERT_TRUE(succeeded->bytes());
    int told = 0;
    succeeded->onSuccess([&](RetryLoader&) { ++told; });
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace hovrel
