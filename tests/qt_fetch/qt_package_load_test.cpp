#include "framework/assets/asset_movie_clip.h"
#include "framework/assets/version_manager.h"
#include "qt_fetch_test.h"
#include "runtime/display/movie_clip.h"
#include "support/temp_folder.h"

#include <QUrl>

#include <fstream>

namespace rt::qt {
namespace {

constexpr const char* PACKAGE =
    R"({"classes": {"Card": {"children": [{"template": "Label", "name": "tfTitle", "params": {"text": "fetched"}}]}}})";

class QtPackageLoadTest : public QtUrlFetcherTest {
protected:
    // Loads the class "Card" of `packageName` below the asset root; gives its clip.
    static std::shared_ptr<rt::MovieClip> loadCard(const std::string& root, const std::string& packageName) {
        hovrel::VersionManager::singleton().setAssetRoot(root);
        std::shared_ptr<rt::MovieClip> clip;
        auto asset = hovrel::AssetMovieClip::make(
            "Card", packageName, [&](const std::shared_ptr<hovrel::AssetMovieClip>& done) { clip = done->clip(); });
        runUntil([&] { return clip != nullptr; });
        return clip;
    }
};

TEST_F(QtPackageLoadTest, APackageComesFromALoopbackServer) {
    server.answer(200, PACKAGE);
    auto clip = loadCard(server.url("/assets/"), "cards.json");
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(clip->getChildByName("tfTitle"), nullptr);
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/assets/cards.json?&retry=3"});
}

TEST_F(QtPackageLoadTest, APackageComesFromALocalFile) {
    rt::testing::TempFolder folder;
    std::ofstream(folder.path() / "cards.json") << PACKAGE;
    const std::string root = QUrl::fromLocalFile(QString::fromStdString(folder.path().string() + "/")).toString().toStdString();
    auto clip = loadCard(root, "cards.json");
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(clip->getChildByName("tfTitle"), nullptr);
}

}  // namespace
}  // namespace rt::qt
