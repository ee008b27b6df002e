#pragma once

#include "runtime/json/json.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace rt {

// The sections of one or more package files as read, before compiling: the
// theme (merged), templates, classes, bitmaps and fonts, each entry with its file.
struct PackageSections {
    struct Entry {
        rt::Json value;
        std::string file;
    };
    using Table = std::map<std::string, Entry, std::less<>>;

    rt::Json theme = rt::Json::object();
    std::map<std::string, std::string, std::less<>> themeFiles;
    Table templates;
    Table classes;
    Table bitmaps;
    Table fonts;

    // Adds the sections of one file; throws AssetError for a file that is not a
    // package or a name that another file already defines.
    void add(const std::string& file, std::string_view bytes);
};

// The value at a dotted path of nested objects ("color.primary"), or nullptr.
const rt::Json* findThemePath(const rt::Json& theme, std::string_view path);

}  // namespace rt
