#include "runtime/assets/package_sections.h"

#include "runtime/assets/asset_error.h"
#include "runtime/json/json_tree_builder.h"

namespace rt {
namespace {

// Far deeper than any drawn tree nests.
constexpr std::size_t MAX_NESTING_DEPTH = 512;

// The file's JSON document, each array and object made once at its size.
Json parseDocument(const std::string& file, std::string_view bytes) {
    try {
        JsonTreeBuilder builder(MAX_NESTING_DEPTH);
        // The builder stops the parse only at a nesting too deep; every other fault throws.
        if (!Json::sax_parse(bytes.begin(), bytes.end(), &builder))
            throw AssetError(file + ": nests deeper than " + std::to_string(MAX_NESTING_DEPTH) + " levels");
        return builder.take();
    } catch (const Json::exception& error) {
        // Any error of the JSON library, such as a number beyond a double.
        throw AssetError(file + ": not valid JSON: " + error.what());
    }
}

// Moves the entries of `section` into `table`.
void addEntries(PackageSections::Table& table, Json& section, const std::string& file, const char* sectionName) {
    if (!section.is_object()) throw AssetError(file + ": " + sectionName + ": expected an object of named entries");
    for (auto& [name, value] : section.items()) {
        auto [entry, added] = table.try_emplace(name, PackageSections::Entry{std::move(value), file});
        if (!added) throw AssetError(file + ": " + sectionName + "." + name + ": already defined in " + entry->second.file);
    }
}

}  // namespace

const Json* findThemePath(const Json& theme, std::string_view path) {
    const Json* node = &theme;
    while (true) {
        const std::size_t dot = path.find('.');
        const std::string key(path.substr(0, dot));
        if (!node->is_object() || !node->contains(key)) return nullptr;
        node = &(*node)[key];
        if (dot == std::string_view::npos) return node;
        path.remove_prefix(dot + 1);
    }
}

void PackageSections::add(const std::string& file, std::string_view bytes) {
    Json document = parseDocument(file, bytes);
    if (!document.is_object()) throw AssetError(file + ": expected a JSON object with package sections");
    for (auto& [key, section] : document.items()) {
        if (key == "theme") {
            if (!section.is_object()) throw AssetError(file + ": theme: expected an object of groups");
            for (auto& [group, values] : section.items()) {
                auto [owner, added] = themeFiles.try_emplace(group, file);
                if (!added) throw AssetError(file + ": theme." + group + ": already defined in " + owner->second);
                theme[group] = std::move(values);
            }
        } else if (key == "templates") {
            addEntries(templates, section, file, "templates");
        } else if (key == "classes") {
            addEntries(classes, section, file, "classes");
        } else if (key == "bitmaps") {
            addEntries(bitmaps, section, file, "bitmaps");
        } else if (key == "fonts") {
            addEntries(fonts, section, file, "fonts");
        } else if (key != "comment") {
            throw AssetError(file + ": " + key + ": unknown section (theme, templates, classes, bitmaps, fonts or comment)");
        }
    }
}

}  // namespace rt
