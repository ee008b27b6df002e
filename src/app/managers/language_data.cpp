/*
 * Builds the map of language tables from the files embedded in the application, choosing them by
 * path and skipping those that hold no JSON object, so that one bad file does not cost the others.
 */
#include "app/managers/language_data.h"

#include "app/app_data.h"
#include "framework/log/log.h"

#include <string_view>

namespace hovrel {
namespace {
constexpr std::string_view FOLDER = "lang/";
constexpr std::string_view SUFFIX = ".json";

bool isTableFile(std::string_view path) {
    // The path must be longer than folder and suffix together, so the code is never empty:
    // "lang/de.json" gives "de". A further slash rules out subfolders.
    return path.size() > FOLDER.size() + SUFFIX.size() && path.starts_with(FOLDER) && path.ends_with(SUFFIX) &&
           path.find('/', FOLDER.size()) == std::string_view::npos;
}
}  // namespace

nlohmann::ordered_json builtInLanguageTables() {
    nlohmann::ordered_json tables = nlohmann::ordered_json::object();
    // The file array ends with an entry whose path is null.
    for (const rt::EmbeddedFile* file = rt::appDataFiles(); file->path != nullptr; ++file) {
        std::string_view path = file->path;
        if (!isTableFile(path)) continue;
        std::string code(path.substr(FOLDER.size(), path.size() - FOLDER.size() - SUFFIX.size()));
        // With exceptions turned off, malformed text gives a discarded value, which is no object
        // and so is left out below.
        auto table = nlohmann::ordered_json::parse(file->data, file->data + file->size, nullptr, false);
        if (!table.is_object()) {
            Log::error("language table " + std::string(path) + " is no JSON object; left out");
            continue;
        }
        tables[code] = std::move(table);
    }
    return tables;
}

std::shared_ptr<const nlohmann::ordered_json> configuredLanguages() {
    return std::make_shared<const nlohmann::ordered_json>(builtInLanguageTables());
}

}  // namespace hovrel
