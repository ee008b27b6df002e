#pragma once

#include <nlohmann/json.hpp>

#include <memory>

namespace hovrel {

// The built-in language tables, compiled in from data/lang/<code>.json: a map
// from language code to table. A file that does not hold a JSON object is
// left out with an error line.
nlohmann::ordered_json builtInLanguageTables();

// The "languages" section of the configuration: the tables start-up chooses from.
std::shared_ptr<const nlohmann::ordered_json> configuredLanguages();

}  // namespace hovrel
