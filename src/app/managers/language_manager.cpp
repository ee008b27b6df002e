/*
 * Keeps the language table in use and gives each translation a fresh expander over it.
 * useDeviceLanguage picks a table from the configuration and hands a copy to setDataProvider.
 */
#include "app/managers/language_manager.h"

#include "app/managers/configure_manager.h"
#include "app/managers/language_expander.h"
#include "framework/log/log.h"
#include "framework/misc/process_state.h"

namespace hovrel {

namespace {
constexpr const char* DEFAULT_LANGUAGE = "en";
}

LanguageManager& LanguageManager::singleton() {
    static LanguageManager instance;
    static const bool registered = [] {
        registerProcessStateReset([] { instance._table.reset(); });
        return true;
    }();
    (void)registered;
    return instance;
}

void LanguageManager::setDataProvider(rt::Json table) {
    // A table can be neither moved nor assigned, so the old one is dropped and the new one built
    // in place.
    _table.reset();
    if (table.is_null()) return;
    if (!table.is_object()) Log::error("LanguageManager: the language table is no map of texts; every key shows itself");
    _table.emplace(std::move(table));
}

std::string LanguageManager::translate(std::string_view languageId, const rt::Json& params) const {
    if (!_table) return "";
    return LanguageExpander(*_table).translate(languageId, params);
}

std::string LanguageManager::useDeviceLanguage(std::string_view deviceLanguageCode) {
    const ConfigureManager& configuration = ConfigureManager::singleton();
    const std::string device(deviceLanguageCode);
    // The list form keeps a code with a dot in one step. The match is exact: "de-AT" does not find
    // a table named "de" and falls back to "en".
    const std::string code = configuration.getObject({"languages", device}) != nullptr ? device : DEFAULT_LANGUAGE;
    const auto* table = configuration.getObject({"languages", code});
    if (table == nullptr) {
        Log::error("LanguageManager: the configuration has no language table \"" + code + "\"");
        // Drops any table set earlier, so translate gives "" from here on.
        setDataProvider(nullptr);
        return code;
    }
    setDataProvider(*table);
    return code;
}

}  // namespace hovrel
