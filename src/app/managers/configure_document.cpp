#include "app/managers/configure_document.h"

#include "app/app_data.h"
#include "app/build_settings.h"
#include "framework/log/log.h"

#include <optional>
#include <string_view>

namespace hovrel {
namespace {
using Json = ConfigureManager::Json;

constexpr std::string_view SECTION_FOLDER = "configuration/";
constexpr std::string_view LANGUAGE_FOLDER = "lang/";
constexpr std::string_view DATA_EXTENSION = ".json";

// The file name without folder and extension when `path` is a data file
// directly inside `folder`.
std::optional<std::string> stemIn(std::string_view path, std::string_view folder) {
    if (!path.starts_with(folder) || !path.ends_with(DATA_EXTENSION)) return std::nullopt;
    std::string_view stem = path.substr(folder.size(), path.size() - folder.size() - DATA_EXTENSION.size());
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
}  // namespace

Json builtInConfiguration() { return configurationFromFiles(rt::appDataFiles()); }

Json configurationFromFiles(const rt::EmbeddedFile* files) {
    Json document = Json::object();
    Json languages = Json::object();
    for (const rt::EmbeddedFile* file = files; file != nullptr && file->path != nullptr; ++file) {
        std::string_view path(file->path);
        auto section = stemIn(path, SECTION_FOLDER);
        auto language = stemIn(path, LANGUAGE_FOLDER);
        if (!section && !language) continue;
        auto content = parseDataFile(file->path, std::string_view(file->data, file->size));
        if (!content) continue;
        if (section) {
            document[*section] = std::move(*content);
        } else if (content->is_object()) {
            languages[*language] = std::move(*content);
        } else {
            Log::error("configuration: language table", file->path, "is not a map");
        }
    }
    document["languages"] = std::move(languages);
    addBuildSettings(document);
    return document;
}

}  // namespace hovrel
