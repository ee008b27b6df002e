#include "runtime/assets/asset_library.h"

#include <gtest/gtest.h>

#include <string>

namespace rt {
namespace {

TEST(AssetFonts, APackageCarriesFontsByClassNameWithTheirFileBytes) {
    const auto package = AssetLibrary::fromBytes(R"({
        "fonts": {"Brand": {"family": "Brand Sans", "data": "Zm9udC1i\neXRlcw=="},
                  "Body": {"family": "@font.family", "data": "cmVmdXNlZA"}}
    })");
    const auto brand = package.font("Brand");
    ASSERT_NE(brand, nullptr);
    EXPECT_EQ(brand->family, "Brand Sans");
    EXPECT_EQ(brand->bytes, "font-bytes");
    EXPECT_EQ(package.font("Body")->family, AssetLibrary::builtIn().themeValue("font.family")->get<std::string>());
    EXPECT_EQ(package.font("Body")->bytes, "refused");
    EXPECT_EQ(package.font("Missing"), nullptr);
    EXPECT_FALSE(package.hasClass("Brand")) << "a font is no clip class";
}

TEST(AssetFonts, FaultsInAFontNameTheFileAndThePlace) {
    struct Case {
        const char* package;
        const char* message;
    };
    const Case cases[] = {
        {R"({"fonts": []})", "ext.json: fonts: expected an object of named entries"},
        {R"({"fonts": {"F": "Zm9v"}})", "ext.json: fonts.F: expected a font"},
        {R"({"fonts": {"F": {"data": "Zm9v"}}})", "fonts.F.family: a font needs the name of its family"},
        {R"({"fonts": {"F": {"family": "X"}}})", "fonts.F.data: expected the font file as base64"},
        {R"({"fonts": {"F": {"family": "X", "data": "Zm9v!"}}})", "fonts.F.data: expected the font file as base64"},
        {R"({"fonts": {"F": {"family": "X", "data": "Zm9v", "style": "bold"}}})", "fonts.F.style: unknown key"},
    };
    for (const auto& c : cases) {
        try {
            AssetLibrary::fromBytes(c.package, "ext.json");
            ADD_FAILURE() << "accepted: " << c.package;
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace rt
