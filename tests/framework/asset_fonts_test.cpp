/*
 * Checks how font assets find their font, either in the built-in library or in a package fetched
 * by URL, and register it with the font registry. Library fonts resolve during the make call,
 * whereas package fonts wait until the fetch is answered and the event loop has run. The
 * completion callback runs after a successful registration; a missing, wrong or refused font
 * leaves one error line, a null font and no callback. A recording registry and a fake fetcher
 * stand in for the real services.
 */
#include "framework/assets/asset_font.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_font.h"
#include "runtime/assets/asset_library.h"
#include "support/fake_url_fetcher.h"
#include "support/process_fixture.h"
#include "support/recording_font_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel {
namespace {

using Registration = rt::testing::RecordingFontRegistry::Registration;

// "Brand" holds the bytes "font-bytes", "Refused" the bytes "refused"; "Card" is a clip.
constexpr const char* FONT_PACKAGE = R"({
    "fonts": {"Brand": {"family": "Brand Sans", "data": "Zm9udC1ieXRlcw=="},
              "Refused": {"family": "Refused Sans", "data": "cmVmdXNlZA=="}},
    "classes": {"Card": {}}
})";

// A class name and the error line that asking for its font gives.
struct ErrorCase {
    const char* className;
    const char* message;
};

class AssetFontsTest : public testing::ProcessTest {
protected:
    // The registry refuses by font bytes, not by name, so this matches the data of the "Refused"
    // entry in the package.
    AssetFontsTest() { registry().refuse("refused"); }

    rt::testing::RecordingFontRegistry& registry() { return _registry.registry(); }
    rt::testing::FakeUrlFetcher& fetcher() { return _fetcher.fetcher(); }
    // Counts the error lines logged so far, so a test with several cases has to compare against an
    // earlier count or expect the total.
    std::size_t errorLines() const { return countDebugLines("[error]"); }

private:
    rt::testing::ScopedRecordingFontRegistry _registry;
    rt::testing::ScopedFakeUrlFetcher _fetcher;
};

TEST_F(AssetFontsTest, ALibraryFontRegistersBeforeItsAssetIsMade) {
    const auto library = rt::AssetLibrary::fromBytes(FONT_PACKAGE);
    // The library is passed by address and has to stay alive while the assets below look up their
    // fonts.
    AssetHelper::useLibrary(&library);
    int completions = 0;
    // The callback runs inside make, before asset has been assigned, so it must use its own
    // argument to reach the finished asset. The registration is already recorded by then.
    auto asset = AssetInternelFont::make("Brand", [&](const std::shared_ptr<AssetInternelFont>& done) {
        EXPECT_EQ(registry().registrations().size(), 1u);
        EXPECT_EQ(done->font()->family, "Brand Sans");
        ++completions;
    });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(registry().registrations(), (std::vector<Registration>{{"Brand Sans", "font-bytes"}}));
    EXPECT_EQ(asset->assetSource(), nullptr);
    // Pointers are compared: the asset hands out the library's own font, not a copy.
    EXPECT_EQ(AssetHelper::makeFontInternel("Brand")->font(), library.font("Brand"));
    EXPECT_EQ(errorLines(), 0u);
}

TEST_F(AssetFontsTest, AnAbsentOrRefusedLibraryFontGivesOneErrorLineAndRegistersNothing) {
    const auto library = rt::AssetLibrary::fromBytes(FONT_PACKAGE);
    AssetHelper::useLibrary(&library);
    // The three cases fail at different points: no such entry, an entry that is a clip, and a real
    // font that the registry turns down. Even the last one leaves font() null.
    const ErrorCase cases[] = {
        {"Missing", "no font,Missing,in the library"},
        {"Card", "no font,Card,in the library"},
        {"Refused", "refused the font,Refused,of family,Refused Sans"},
    };
    for (const auto& c : cases) {
        const std::size_t before = errorLines();
        bool completed = false;
        auto asset = AssetInternelFont::make(c.className, [&](const auto&) { completed = true; });
        EXPECT_FALSE(completed) << c.className;
        EXPECT_EQ(asset->font(), nullptr) << c.className;
        EXPECT_EQ(errorLines(), before + 1) << c.className;
        EXPECT_EQ(countDebugLines(c.message), 1u) << c.className;
    }
    EXPECT_TRUE(registry().registrations().empty());
}

TEST_F(AssetFontsTest, APackageFontRegistersOnceItsPackageIsIn) {
    auto asset = AssetHelper::makeFont("Brand", "fonts.json");
    // The fetcher is answered by the exact requested address, query included, so the same text has
    // to be used in succeed below.
    ASSERT_EQ(fetcher().pending(), std::vector<std::string>{"fonts.json?&retry=3"});
    ASSERT_NE(asset->loader(), nullptr);
    EXPECT_TRUE(asset->loader()->settings().checkPolicyFile);
    ASSERT_TRUE(fetcher().succeed("fonts.json?&retry=3", FONT_PACKAGE));
    // Answering the fetch is not enough; the font is checked after the loop has handled its
    // pending work.
    loop().runPending();
    EXPECT_EQ(registry().registrations(), (std::vector<Registration>{{"Brand Sans", "font-bytes"}}));
    ASSERT_NE(asset->font(), nullptr);
    EXPECT_EQ(asset->font()->family, "Brand Sans");
    EXPECT_EQ(asset->assetSource(), nullptr);

    // Once the package is loaded, a new asset registers at once.
    int completions = 0;
    AssetFont::make("Brand", "fonts.json", [&](const auto&) { ++completions; });
    EXPECT_EQ(completions, 1);
    // Registration happens per asset, not per font, so the second asset for "Brand" adds a second
    // entry.
    EXPECT_EQ(registry().registrations().size(), 2u);
    EXPECT_EQ(errorLines(), 0u);
}

TEST_F(AssetFontsTest, AnAbsentOrRefusedPackageFontGivesOneErrorLineAndRegistersNothing) {
    // A clip found in a package gets its own message, whereas the library reports it like a
    // missing font.
    const ErrorCase cases[] = {
        {"Missing", "no class,Missing,in,fonts.json"},
        {"Card", "AssetFont:,Card,is no font"},
        {"Refused", "refused the font,Refused,of family,Refused Sans"},
    };
    // The assets are kept because their fonts are examined after the package has arrived.
    std::vector<std::shared_ptr<AssetFont>> assets;
    bool completed = false;
    for (const auto& c : cases) {
        assets.push_back(AssetFont::make(c.className, "fonts.json", [&](const auto&) { completed = true; }));
    }
    // All three assets wait for the same package, so one answer settles them together, with one
    // error line each.
    ASSERT_TRUE(fetcher().succeed("fonts.json?&retry=3", FONT_PACKAGE));
    loop().runPending();
    EXPECT_FALSE(completed);
    EXPECT_EQ(errorLines(), 3u);
    for (std::size_t i = 0; i < assets.size(); ++i) {
        EXPECT_EQ(assets[i]->font(), nullptr) << cases[i].className;
        EXPECT_EQ(countDebugLines(cases[i].message), 1u) << cases[i].className;
    }
    EXPECT_TRUE(registry().registrations().empty());
}

}  // namespace
}  // namespace hovrel
