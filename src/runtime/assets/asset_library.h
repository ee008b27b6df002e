#pragma once

#include "runtime/assets/asset_error.h"
#include "runtime/assets/asset_file_index.h"
#include "runtime/assets/font_data.h"
#include "runtime/assets/node_blueprint.h"
#include "runtime/assets/package_sections.h"
#include "runtime/display/bitmap_data.h"
#include "runtime/display/display_object.h"
#include "runtime/display/movie_clip.h"

#include "runtime/json/json.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class AssetCompiler;

// A library of drawn assets: classes (clip trees with named children, frames,
// labels, shapes, text fields and bitmaps) made from packages in the package
// format (see docs/ARCHITECTURE.md). Loading a library reads its files (each
// parses and is a package, no name is defined twice) and decodes its bitmaps
// and fonts; a class is compiled the first time it is made, and kept. Each
// request then gets a fresh display tree.
class AssetLibrary {
public:
    struct Source {
        std::string path;
        std::string_view bytes;
        // The names the file defines, when it holds classes and templates
        // only: it is then read when one of them is first needed.
        const AssetFileNames* names = nullptr;
    };

    // Loads package files into one library; names must be unique across the
    // files. Throws AssetError naming the file and place of the first fault in
    // a file, a bitmap or a font; a fault in a class, or in a file left unread
    // until one of its names is needed, is reported when the class is made.
    // `base`, if any, must outlive the library.
    static AssetLibrary compile(const std::vector<Source>& sources, const AssetLibrary* base = nullptr);
    // A package read from bytes (an external package): its own classes and
    // bitmaps and fonts, which may use the templates, classes, bitmaps and theme of `base`.
    static AssetLibrary fromBytes(std::string_view bytes, const std::string& name = "package",
                                  const AssetLibrary* base = &builtIn());
    // The application's own library: the JSON files of assets/, compiled into
    // the binary and loaded here on first use; the files the build listed
    // (assetFileIndex()) are read when one of their names is first needed.
    static const AssetLibrary& builtIn();

    AssetLibrary(AssetLibrary&&) noexcept;
    AssetLibrary& operator=(AssetLibrary&&) noexcept;
    ~AssetLibrary();

    bool hasClass(std::string_view className) const;
    std::vector<std::string> classNames() const;
    // A fresh tree of the class, or nullptr when the library has no such class.
    // The class is compiled at its first use: a fault in it throws AssetError
    // naming the file and the place, then and at every later use, and leaves
    // the other classes as they are.
    std::shared_ptr<DisplayObject> create(std::string_view className) const;
    // The same when the class is a clip (every class whose root is not a
    // shape, text or bitmap), else nullptr.
    std::shared_ptr<MovieClip> createClip(std::string_view className) const;
    // Bitmap data by name (shared by every bitmap that shows it), or nullptr.
    std::shared_ptr<const BitmapData> bitmapData(std::string_view name) const;
    // The font of that name, or nullptr.
    std::shared_ptr<const FontData> font(std::string_view name) const;
    // A theme value by path ("color.primary"), or nullptr.
    const rt::Json* themeValue(std::string_view path) const;

    // Compiles every class and checks every template with its defaults, so
    // that a fault anywhere in the library shows, even in what nothing makes;
    // throws AssetError for the first one.
    void compileAll() const;

    // For compiling packages on top of this one: the class compiled (at its
    // first use, as `create`), or nullptr when there is no such class.
    const PackageSections& sections() const { return *_sections; }
    std::shared_ptr<const NodeBlueprint> classBlueprint(std::string_view className) const;

private:
    AssetLibrary();

    std::shared_ptr<const PackageSections> _sections;
    rt::Json _theme;
    // Compiles classes on first use and keeps them; making a class changes
    // only this cache, so a const library compiles through it.
    std::unique_ptr<AssetCompiler> _compiler;
    std::map<std::string, std::shared_ptr<const BitmapData>, std::less<>> _bitmaps;
    std::map<std::string, std::shared_ptr<const FontData>, std::less<>> _fonts;
};

}  // namespace rt
