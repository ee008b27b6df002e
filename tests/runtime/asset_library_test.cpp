#include "runtime/assets/asset_library.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/shape.h"
#include "runtime/text/text_field.h"
#include "support/process_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace rt;

class Assets : public hovrel::testing::ProcessTest {
protected:
    const AssetLibrary& library = AssetLibrary::builtIn();
};

std::uint32_t fillOf(const DisplayObject& node) {
    const auto& shape = dynamic_cast<const Shape&>(node);
    return shape.graphics().items().front().fill->color;
}

std::uint32_t themeColour(const AssetLibrary& library, const std::string& path) {
    return static_cast<std::uint32_t>(std::stoul(library.themeValue(path)->get<std::string>().substr(1), nullptr, 16));
}

TEST_F(Assets, ClassesMakeFreshTreesWithNamedChildrenOrNothing) {
    auto first = library.createClip("SampleCard");
    auto second = library.createClip("SampleCard");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->getChildByName("btnOpen"), second->getChildByName("btnOpen"));
    first->getChildAs<TextField>("tfTitle")->setText("changed");
    EXPECT_EQ(second->getChildAs<TextField>("tfTitle")->text(), "客厅 Living room") << "no state is shared";
    EXPECT_EQ(library.create("NoSuchClass"), nullptr);
    EXPECT_FALSE(library.hasClass("NoSuchClass"));
}

TEST_F(Assets, TheButtonTemplateHasTwoFramesAndOneCaptionFieldOnBoth) {
    auto card = library.createClip("SampleCard");
    auto button = card->getChildAs<MovieClip>("btnOpen");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->totalFrames(), 2);
    auto caption = button->getChildAs<TextField>("tfCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "打开 Open");
    EXPECT_FALSE(caption->mouseEnabled()) << "labels let presses through";
    EXPECT_EQ(fillOf(*button->getChildByName("face")), themeColour(library, "color.primary"));
    button->gotoAndStop(2);
    EXPECT_EQ(button->getChildAs<TextField>("tfCaption"), caption);
    EXPECT_EQ(button->getChildByName("face"), nullptr);
    EXPECT_EQ(fillOf(*button->getChildByName("facePressed")), themeColour(library, "color.primaryPressed"));
    EXPECT_EQ(button->width(), 220);
    EXPECT_EQ(button->height(), library.themeValue("size.touch")->get<double>());
}

TEST_F(Assets, TheListTemplateMasksItsContainerAndRowsComeFromTheRowTemplate) {
    auto package = AssetLibrary::fromBytes(R"({"classes": {
        "Rows": {"template": "List", "params": {"width": 640, "height": 300}}
    }})");
    auto list = package.createClip("Rows");
    ASSERT_NE(list, nullptr);
    auto container = list->getChildAs<MovieClip>("container");
    auto mask = list->getChildByName("maskContainer");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->mask(), mask);
    for (int i = 0; i < 5; ++i) {
        auto row = library.create("SampleRow");
        row->setY(i * row->height());
        container->addChild(row);
    }
    EXPECT_EQ(list->getBounds(list.get()), (Rect{0, 0, 640, 300}));
    EXPECT_FALSE(package.hasClass("SampleRow")) << "a package holds its own classes only";
}

TEST_F(Assets, BitmapsDecodeFromPaletteRowsAndFromCompressedData) {
    auto card = library.createClip("SampleCard");
    auto icon = card->getChildAs<Bitmap>("icon");
    ASSERT_NE(icon, nullptr);
    const auto& house = *icon->bitmapData();
    EXPECT_EQ(house.width(), 12);
    EXPECT_EQ(house.pixel(0, 0), 0u);
    EXPECT_EQ(house.pixel(5, 0), 0xFF000000u | themeColour(library, "color.primary"));
    EXPECT_EQ(icon->bitmapData(), library.bitmapData("sampleHouse")) << "bitmap data is shared";

    auto package = AssetLibrary::fromBytes(R"({"bitmaps": {"dots": {"width": 2, "height": 1, "data": "eJz7z8DwH4gaAA95A34="}}})");
    const auto dots = package.bitmapData("dots");
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(dots->pixel(1, 0), 0x800000FFu);
}

TEST_F(Assets, APackageComputesWithParametersThemeValuesAndArithmetic) {
    auto package = AssetLibrary::fromBytes(R"({
        "templates": {"Bar": {"params": {"w": 100, "caption": "$$5"}, "children": [
            {"type": "shape", "name": "bar", "draw": [{"fill": "#102030", "rect": [0, 0, "= ($w - 2 * @size.padding) / 2", "@size.touch"]}]},
            {"type": "text", "name": "tfCaption", "text": "$caption", "input": true, "maxChars": 4, "restrict": "0-9"}
        ]}},
        "classes": {"Wide": {"template": "Bar", "params": {"w": 300}, "x": "= 10 * 2", "on": [1],
                             "children": [{"name": "extra", "on": "2-3"}]}}
    })");
    auto wide = package.createClip("Wide");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->x(), 20);
    EXPECT_EQ(wide->totalFrames(), 3) << "appended children extend the frames";
    const double padding = library.themeValue("size.padding")->get<double>();
    EXPECT_EQ(wide->getChildByName("bar")->width(), (300 - 2 * padding) / 2);
    auto field = wide->getChildAs<TextField>("tfCaption");
    EXPECT_EQ(field->text(), "$5") << "a doubled lead character is literal";
    EXPECT_EQ(field->type(), TextFieldType::Input);
    EXPECT_TRUE(field->mouseEnabled());
    EXPECT_EQ(field->maxChars(), 4u);
    EXPECT_EQ(field->format().font, library.themeValue("font.family")->get<std::string>());
}

TEST_F(Assets, FaultsInAPackageNameTheFileAndThePlace) {
    struct Case {
        const char* package;
        const char* message;
    };
    const Case cases[] = {
        {R"({"classes": [})", "ext.json: not valid JSON"},
        {R"({"clases": {}})", "ext.json: clases: unknown section"},
        {R"({"classes": {"A": {"children": [{"name": "bad", "colour": 1}]}}})", "classes.A.children[bad].colour: unknown key"},
        {R"({"classes": {"A": {"type": "shape", "draw": [{"fill": "blue", "rect": [0, 0, 1, 1]}]}}})", "classes.A.draw[0].fill: expected a colour"},
        {R"({"classes": {"A": {"type": "shape", "draw": [{"fill": 1, "rect": [0, 0, 1]}]}}})", "classes.A.draw[0].rect: expected a list of 4 numbers"},
        {R"({"classes": {"A": {"template": "Button", "params": {"colour": 1}}}})", "classes.A.params.colour: template \"Button\" has no parameter"},
        {R"({"classes": {"A": {"template": "Nope"}}})", "classes.A.template: no template named \"Nope\""},
        {R"({"classes": {"A": {"class": "B"}, "B": {"class": "A"}}})", "uses itself"},
        {R"({"templates": {"T": {"children": [{"template": "T"}]}}, "classes": {"A": {"template": "T"}}})", "template \"T\" uses itself"},
        {R"({"templates": {"T": {"template": "Button"}}})", "templates.T.template: a template cannot be a use of another template"},
        {R"({"classes": {"A": {"x": "@size.nothing"}}})", "classes.A.x: no theme value @size.nothing"},
        {R"({"classes": {"A": {"x": "= 1 +"}}})", "classes.A.x: bad expression"},
        {R"({"classes": {"A": {"children": [{"name": "c", "mask": "m"}]}}})", "c: no sibling named \"m\""},
        {R"({"classes": {"A": {"frames": 1, "children": [{"on": 3}]}}})", "classes.A.frames: expected a whole number of frames, at least 3"},
        {R"({"classes": {"A": {"type": "bitmap", "bitmap": "none"}}})", "classes.A.bitmap: no bitmap named \"none\""},
        {R"({"bitmaps": {"b": {"palette": {"#": "#000000"}, "rows": ["##", "#"]}}})", "bitmaps.b: row 1 differs in length"},
        {R"({"bitmaps": {"b": {"width": 2, "height": 2, "data": "eJz7z8DwH4gaAA95A34="}}})", "bitmaps.b: the data does not inflate"},
        {R"({"classes": {"A": {"x": 1e400}}})", "ext.json: not valid JSON"},
        {R"({"classes": {"A": {"filters": [{"type": "colorMatrix"}]}}})", "classes.A.filters[0].matrix: expected a list of 20 numbers"},
        {R"({"bitmaps": {"b": {"width": 1e23, "height": 1, "data": ""}}})", "bitmaps.b: too many pixels"},
        {R"({"classes": {"SampleCard": {}}, "templates": {}})", ""},
    };
    for (const auto& c : cases) {
        try {
            AssetLibrary::fromBytes(c.package, "ext.json");
            EXPECT_STREQ(c.message, "") << "accepted: " << c.package;
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(c.message), "") << error.what();
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(Assets, NamesDefinedTwiceAcrossFilesAreRefused) {
    const std::string a = R"({"classes": {"Same": {}}, "theme": {"color": {"x": "#000000"}}})";
    const std::string b = R"({"classes": {"Same": {}}})";
    const std::string c = R"({"theme": {"color": {"y": "#000000"}}})";
    EXPECT_THROW(AssetLibrary::compile({{"a.json", a}, {"b.json", b}}), AssetError);
    try {
        AssetLibrary::compile({{"a.json", a}, {"c.json", c}});
        ADD_FAILURE() << "a theme group defined twice was accepted";
    } catch (const AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("c.json: theme.color: already defined in a.json"), std::string::npos) << error.what();
    }
}

}  // namespace
