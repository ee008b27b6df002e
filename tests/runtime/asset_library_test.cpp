#include "runtime/assets/asset_file_index.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/bitmap.h"
#include "runtime/embedded_files.h"
#include "runtime/display/shape.h"
#include "runtime/text/text_field.h"
#include "support/process_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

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

// Where a fault shows: a file that is no package, a name defined twice, a bad
// bitmap or font when the package is loaded; a fault in a class when that class
// is first made; a fault in a template that nothing uses only in a check of
// the whole library.
enum class FaultShows { AtLoad, AtMake, InCheck, Never };

TEST_F(Assets, FaultsInAPackageNameTheFileAndThePlace) {
    struct Case {
        const char* package;
        FaultShows shows;
        const char* message;
    };
    using enum FaultShows;
    const std::string tooDeep = R"({"classes": {"A": {"x": )" + std::string(600, '[') + std::string(600, ']') + "}}}";
    const Case cases[] = {
        {R"({"classes": [})", AtLoad, "ext.json: not valid JSON"},
        {tooDeep.c_str(), AtLoad, "ext.json: nests deeper than 512 levels"},
        {R"({"clases": {}})", AtLoad, "ext.json: clases: unknown section"},
        {R"({"classes": {"A": {"x": 1e400}}})", AtLoad, "ext.json: not valid JSON"},
        {R"({"bitmaps": {"b": {"palette": {"#": "#000000"}, "rows": ["##", "#"]}}})", AtLoad, "bitmaps.b: row 1 differs in length"},
        {R"({"bitmaps": {"b": {"width": 2, "height": 2, "data": "eJz7z8DwH4gaAA95A34="}}})", AtLoad, "bitmaps.b: the data does not inflate"},
        {R"({"bitmaps": {"b": {"width": 1e23, "height": 1, "data": ""}}})", AtLoad, "bitmaps.b: too many pixels"},
        {R"({"classes": {"A": {"children": [{"name": "bad", "colour": 1}]}}})", AtMake, "ext.json: classes.A.children[bad].colour: unknown key"},
        {R"({"classes": {"A": {"type": "shape", "draw": [{"fill": "blue", "rect": [0, 0, 1, 1]}]}}})", AtMake, "classes.A.draw[0].fill: expected a colour"},
        {R"({"classes": {"A": {"type": "shape", "draw": [{"fill": 1, "rect": [0, 0, 1]}]}}})", AtMake, "classes.A.draw[0].rect: expected a list of 4 numbers"},
        {R"({"classes": {"A": {"template": "Button", "params": {"colour": 1}}}})", AtMake, "classes.A.params.colour: template \"Button\" has no parameter"},
        {R"({"classes": {"A": {"template": "Nope"}}})", AtMake, "classes.A.template: no template named \"Nope\""},
        {R"({"classes": {"A": {"class": "B"}, "B": {"class": "A"}}})", AtMake, "uses itself"},
        {R"({"templates": {"T": {"children": [{"template": "T"}]}}, "classes": {"A": {"template": "T"}}})", AtMake, "template \"T\" uses itself"},
        {R"({"classes": {"A": {"x": "@size.nothing"}}})", AtMake, "classes.A.x: no theme value @size.nothing"},
        {R"({"classes": {"A": {"x": "= 1 +"}}})", AtMake, "classes.A.x: bad expression"},
        {R"({"classes": {"A": {"children": [{"name": "c", "mask": "m"}]}}})", AtMake, "c: no sibling named \"m\""},
        {R"({"classes": {"A": {"frames": 1, "children": [{"on": 3}]}}})", AtMake, "classes.A.frames: expected a whole number of frames, at least 3"},
        {R"({"classes": {"A": {"type": "bitmap", "bitmap": "none"}}})", AtMake, "classes.A.bitmap: no bitmap named \"none\""},
        {R"({"classes": {"A": {"filters": [{"type": "colorMatrix"}]}}})", AtMake, "classes.A.filters[0].matrix: expected a list of 20 numbers"},
        {R"({"templates": {"T": {"template": "Button"}}})", InCheck, "templates.T.template: a template cannot be a use of another template"},
        {R"({"classes": {"SampleCard": {}}, "templates": {}})", Never, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.package);
        FaultShows shown = Never;
        std::string message;
        try {
            shown = AtLoad;
            const auto package = AssetLibrary::fromBytes(c.package, "ext.json");
            shown = AtMake;
            if (package.hasClass("A")) package.create("A");
            shown = InCheck;
            package.compileAll();
            shown = Never;
        } catch (const AssetError& error) {
            message = error.what();
        }
        EXPECT_EQ(shown, c.shows) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

TEST_F(Assets, ABadClassFailsEachTimeItIsMadeAndLeavesTheOtherClassesWhole) {
    const auto package = AssetLibrary::fromBytes(R"({
        "templates": {"Card": {"params": {"tint": "#203040"}, "children": [
            {"type": "shape", "name": "face", "draw": [{"fill": "$tint", "rect": [0, 0, 10, 10]}]}
        ]}},
        "classes": {
            "BadTint": {"template": "Card", "params": {"tint": "teal"}},
            "UsesBad": {"children": [{"class": "BadTint", "name": "inner"}]},
            "GoodCard": {"template": "Card"},
            "UsesGood": {"children": [{"class": "GoodCard", "name": "inner", "x": 5}]}
        }
    })", "ext.json");
    const std::string fault = "ext.json: templates.Card.children[face].draw[0].fill: expected a colour";
    for (const char* bad : {"BadTint", "UsesBad", "BadTint"}) {
        try {
            package.create(bad);
            ADD_FAILURE() << bad << " was made";
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(fault), std::string::npos) << bad << ": " << error.what();
        }
    }
    // The template that failed inside a class compiles for the next one: no
    // trace of the failed compile is left ("uses itself").
    auto good = package.createClip("UsesGood");
    ASSERT_NE(good, nullptr);
    auto inner = good->getChildAs<MovieClip>("inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->x(), 5);
    EXPECT_EQ(fillOf(*inner->getChildByName("face")), 0x203040u);
    EXPECT_EQ(package.classNames(), (std::vector<std::string>{"BadTint", "GoodCard", "UsesBad", "UsesGood"}));
}

// A display tree as text: each node's kind, name, placement, state and bounds,
// its text or fills, and for a clip what stands on each of its frames.
void describeTree(DisplayObject& node, std::ostringstream& out, int depth = 0) {
    const Rect bounds = node.getBounds(&node);
    out << std::string(2 * depth, ' ') << typeid(node).name() << " " << node.name() << " at " << node.x() << ","
        << node.y() << " scale " << node.scaleX() << "," << node.scaleY() << " alpha " << node.alpha()
        << (node.visible() ? "" : " hidden") << (node.mouseEnabled() ? " mouse" : "") << " filters "
        << node.filters().size() << (node.mask() ? " masked by " + node.mask()->name() : "") << " bounds " << bounds.x
        << "," << bounds.y << "," << bounds.width << "," << bounds.height;
    if (const auto* field = dynamic_cast<const TextField*>(&node)) {
        out << " text \"" << field->text() << "\" " << field->format().font << " " << field->format().size << " "
            << field->format().color << (field->format().bold ? " bold" : "");
    }
    if (const auto* shape = dynamic_cast<const Shape*>(&node)) {
        for (const auto& item : shape->graphics().items()) out << " fill " << (item.fill ? item.fill->color : 0);
    }
    out << "\n";
    auto* clip = dynamic_cast<MovieClip*>(&node);
    if (clip == nullptr) return;
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        clip->gotoAndStop(frame);
        out << std::string(2 * depth, ' ') << "frame " << frame << " " << clip->currentLabel() << "\n";
        for (const auto& child : clip->children()) describeTree(*child, out, depth + 1);
    }
}

std::string describeClass(const AssetLibrary& library, const std::string& className) {
    std::ostringstream out;
    describeTree(*library.create(className), out);
    return out.str();
}

// The built-in files, every one read at once, or (`listed`) those that the
// build listed read when one of their names is first needed, as at start-up.
AssetLibrary loadBuiltInFiles(bool listed = false) {
    std::vector<AssetLibrary::Source> sources;
    for (const EmbeddedFile* file = assetFiles(); file->path != nullptr; ++file) {
        const AssetFileNames* names = nullptr;
        for (const AssetFileNames* entry = assetFileIndex(); listed && entry->path != nullptr; ++entry) {
            if (std::string_view(entry->path) == file->path) names = entry;
        }
        sources.push_back({std::string("assets/") + file->path, std::string_view(file->data, file->size), names});
    }
    return AssetLibrary::compile(sources);
}

// Each class compiled when it is first made, in an order of its own (the
// classes it uses first or later), from the files read as start-up reads them
// (those the build listed when one of their names is first needed), makes the
// tree that it makes once the whole library was read and compiled in one go;
// which also checks that every class and template of the application's
// library compiles, and that the build lists the names its files define. The
// listed files are most of the library, and none holds the theme.
TEST_F(Assets, EveryBuiltInClassMadeFirstEqualsItsTreeAfterAWholeCompile) {
    const AssetLibrary lazy = loadBuiltInFiles(true);
    const AssetLibrary whole = loadBuiltInFiles();
    ASSERT_NO_THROW(whole.compileAll());
    std::size_t listed = 0;
    for (const AssetFileNames* entry = assetFileIndex(); entry->path != nullptr; ++entry) {
        ++listed;
        EXPECT_NE(std::string_view(entry->path), "theme.json");
    }
    EXPECT_GT(listed, 20u);
    EXPECT_EQ(lazy.classNames(), whole.classNames());
    ASSERT_NO_THROW(loadBuiltInFiles(true).compileAll());
    auto names = lazy.classNames();
    ASSERT_GT(names.size(), 100u);
    std::reverse(names.begin(), names.end());
    for (const auto& name : names) EXPECT_EQ(describeClass(lazy, name), describeClass(whole, name)) << name;
}

// A listed file is read only when one of its names is needed: a fault in it
// then shows at each use of its names, as a class's fault does, while the
// rest of the library works; checking the whole library finds it.
TEST_F(Assets, AFileReadOnFirstNeedShowsItsFaultWhenOneOfItsNamesIsUsed) {
    const char* const brokenClasses[] = {"Broken", nullptr};
    const char* const brokenTemplates[] = {"BrokenFrame", nullptr};
    const AssetFileNames brokenNames{"broken.json", brokenClasses, brokenTemplates};
    const char* const cardClasses[] = {"Card", nullptr};
    const char* const cardTemplates[] = {"Frame", nullptr};
    const AssetFileNames cardNames{"card.json", cardClasses, cardTemplates};
    const std::string broken = R"({"classes": {"Broken": {}, )";
    const std::string card = R"({"templates": {"Frame": {"children": [
        {"type": "shape", "name": "face", "draw": [{"fill": "#102030", "rect": [0, 0, 4, 4]}]}]}},
        "classes": {"Card": {"template": "Frame"}}})";
    const std::string user = R"({"classes": {"UsesFrame": {"children": [{"template": "Frame", "name": "inner"}]},
        "UsesBroken": {"children": [{"template": "BrokenFrame", "name": "inner"}]}}})";
    const auto library = AssetLibrary::compile(
        {{"broken.json", broken, &brokenNames}, {"card.json", card, &cardNames}, {"user.json", user}});
    EXPECT_TRUE(library.hasClass("Broken"));
    EXPECT_EQ(library.classNames(), (std::vector<std::string>{"Broken", "Card", "UsesBroken", "UsesFrame"}));
    for (const char* name : {"Broken", "UsesBroken", "Broken"}) {
        try {
            library.create(name);
            ADD_FAILURE() << name << " was made";
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find("broken.json: not valid JSON"), std::string::npos) << name << ": " << error.what();
        }
    }
    auto uses = library.createClip("UsesFrame");
    ASSERT_NE(uses, nullptr);
    EXPECT_EQ(fillOf(*uses->getChildAs<MovieClip>("inner")->getChildByName("face")), 0x102030u);
    ASSERT_NE(library.createClip("Card"), nullptr);
    // A package on top finds the templates of a file still unread.
    const auto external = AssetLibrary::compile({{"ext.json", R"({"classes": {"Ext": {"template": "Frame"}}})"}}, &library);
    ASSERT_NE(external.createClip("Ext"), nullptr);
    EXPECT_THROW(library.compileAll(), AssetError);
}

// A name that a listed file defines counts as defined before the file is
// read: defining it again in another file, read or not, is refused at load,
// naming the later file and then the earlier one.
TEST_F(Assets, NamesOfFilesReadOnFirstNeedAreDefinedOnce) {
    const char* const sameClass[] = {"Same", nullptr};
    const char* const none[] = {nullptr};
    const AssetFileNames aNames{"a.json", sameClass, none};
    const AssetFileNames bNames{"b.json", sameClass, none};
    const std::string same = R"({"classes": {"Same": {}}})";
    struct Case {
        const AssetFileNames* a;
        const AssetFileNames* b;
    };
    for (const Case& order : {Case{&aNames, nullptr}, Case{nullptr, &bNames}, Case{&aNames, &bNames}}) {
        SCOPED_TRACE(std::string(order.a ? "a listed" : "a read") + ", " + (order.b ? "b listed" : "b read"));
        try {
            AssetLibrary::compile({{"a.json", same, order.a}, {"b.json", same, order.b}});
            ADD_FAILURE() << "a class defined twice was accepted";
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find("b.json: classes.Same: already defined in a.json"), std::string::npos)
                << error.what();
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
