/*
 * Builds the configuration document from a table of embedded files and the build settings.
 * readDocumentParts() parses the section files at once but only registers a reader for each
 * language table. configurationFromFiles() then reads all the tables into the document, while
 * installConfigurationFromFiles() hands them to the manager still unread.
 */
#include "app/managers/configure_document.h"

#include "app/app_data.h"
#include "app/build_settings.h"
#include "app/managers/deferred_section.h"
#include "framework/log/log.h"

#include <optional>
#include <string_view>
#include <vector>

namespace hovrel {
namespace {
using Json = ConfigureManager::Json;

constexpr std::string_view SECTION_FOLDER = "configuration/";
constexpr std::string_view LANGUAGE_FOLDER = "lang/";
constexpr std::string_view DATA_EXTENSION = ".json";

// The file name without folder and extension when `path` is a data file
// directly inside `folder`.
std::optional<std::string> stemIn(std::string_view path, std::string_view folder) {
    // The folder ends in '/', which the extension does not contain, so the two cannot overlap in
    // `path` and the length computed below cannot wrap.
    if (!path.starts_with(folder) || !path.ends_with(DATA_EXTENSION)) return std::nullopt;
    // For "lang/en.json" this takes 12 - 5 - 5 = 2 characters from position 5: "en".
    std::string_view stem = path.substr(folder.size(), path.size() - folder.size() - DATA_EXTENSION.size());
    // Turns away "lang/.json" and files in subfolders such as "lang/a/b.json".
    if (stem.empty() || stem.find('/') != std::string_view::npos) return std::nullopt;
    return std::string(stem);
}

std::optional<Json> parseDataFile(const char* path, std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        Log::error("configuration: data file", path, "is not valid JSON:", error.what());
        return std::nullopt;
    }
}

// The member `key` of `document` as a map, made (or, when it holds another
// kind of value, replaced) when needed.
Json& sectionMap(Json& document, const char* key) {
    // operator[] adds a missing key as null, so a null here is made a map silently, while another
    // kind of value is logged before it is lost.
    Json& section = document[key];
    if (!section.is_object()) {
        if (!section.is_null()) Log::error("configuration: section", key, "is not a map; it is replaced");
        section = Json::object();
    }
    return section;
}

void addBuildSettings(Json& document) {
    sectionMap(document, "sys")["servers"] = Json::array({BuildSettings::serverHost(), BuildSettings::serverAddress()});
    Json& notification = sectionMap(document, "notification");
    sectionMap(notification, "android")["server"] = BuildSettings::pushHost();
}

// The sections read now and the language tables to read when reached.
struct DocumentParts {
    Json document = Json::object();
    DeferredSection languages{"languages"};
};

std::optional<Json> readLanguageTable(const rt::EmbeddedFile& file) {
    auto content = parseDataFile(file.path, std::string_view(file.data, file.size));
    if (!content) return std::nullopt;
    if (!content->is_object()) {
        Log::error("configuration: language table", file.path, "is not a map");
        return std::nullopt;
    }
    return content;
}

DocumentParts readDocumentParts(const rt::EmbeddedFile* files) {
    DocumentParts parts;
    // The table ends at the entry whose path is null; a null table gives a document with the build
    // settings alone.
    for (const rt::EmbeddedFile* file = files; file != nullptr && file->path != nullptr; ++file) {
        std::string_view path(file->path);
        if (auto language = stemIn(path, LANGUAGE_FOLDER)) {
            // The reader captures the pointer to the table entry, not its content, so the entry
            // must outlive the deferred section.
            parts.languages.add(*language, [file] { return readLanguageTable(*file); });
            continue;
        }
        auto section = stemIn(path, SECTION_FOLDER);
        if (!section) continue;
        if (auto content = parseDataFile(file->path, std::string_view(file->data, file->size)))
            parts.document[*section] = std::move(*content);
    }
    // Also replaces what a file configuration/languages.json would have put here.
    parts.document["languages"] = Json::object();  // the tables' place
    // Runs after the files are read, so that the build settings win over the same members in them;
    // the other members of those sections stay.
    addBuildSettings(parts.document);
    return parts;
}
}  // namespace

Json builtInConfiguration() { return configurationFromFiles(rt::appDataFiles()); }

Json configurationFromFiles(const rt::EmbeddedFile* files) {
    DocumentParts parts = readDocumentParts(files);
    parts.document["languages"] = parts.languages.whole();
    // A member of a local is not moved implicitly on return; without std::move the whole document
    // would be copied.
    return std::move(parts.document);
}

void installBuiltInConfiguration(ConfigureManager& manager) { installConfigurationFromFiles(manager, rt::appDataFiles()); }

void installConfigurationFromFiles(ConfigureManager& manager, const rt::EmbeddedFile* files) {
    DocumentParts parts = readDocumentParts(files);
    std::vector<DeferredSection> deferred;
    deferred.push_back(std::move(parts.languages));
    manager.setDataProvider(std::move(parts.document), std::move(deferred));
}

}  // namespace hovrel
