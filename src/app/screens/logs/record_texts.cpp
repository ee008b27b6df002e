/*
 * Turns the times, codes and contents of records into translated texts. The functions for server
 * seconds convert to the gateway's clock and pass on to the wall-clock ones. A moment already
 * converted must therefore go to the wall versions, or it would be shifted twice.
 */
#include "app/screens/logs/record_texts.h"

#include "app/managers/helper_manager.h"
#include "app/managers/language_manager.h"
#include "app/managers/utility.h"
#include "framework/log/log.h"

#include <stdexcept>

namespace hovrel::RecordTexts {

rt::Json wallDateFields(std::int64_t wallSeconds) {
    try {
        return Utility::formatUtcDateObj(wallSeconds);
    } catch (const std::out_of_range& error) {
        // Caught here so that one bad time costs only its own text and not the whole row or popup
        // being built.
        Log::error("record time not shown:", error.what());
        return rt::Json::object();
    }
}

rt::Json dateFields(std::int64_t serverSeconds) {
    return wallDateFields(HelperManager::gatewayClock(serverSeconds));
}

std::string wallDateText(const char* key, std::int64_t wallSeconds) {
    const auto fields = wallDateFields(wallSeconds);
    // Without fields the key is not translated at all, so no text lacking its date values appears.
    return fields.empty() ? "" : LanguageManager::singleton().translate(key, fields);
}

std::string dateText(const char* key, std::int64_t serverSeconds) {
    return wallDateText(key, HelperManager::gatewayClock(serverSeconds));
}

std::string sourceText(std::int64_t source) {
    return LanguageManager::singleton().translate("source_" + std::to_string(source));
}

std::string deviceStateText(std::int64_t value) {
    return LanguageManager::singleton().translate("device_state_" + std::to_string(value));
}

void addTranslatedContent(rt::Json& params, const rt::Json& content) {
    if (!content.is_object()) return;
    // Entries are set by name, so parameters of another kind, null included, are replaced by an
    // empty object first.
    if (!params.is_object()) params = rt::Json::object();
    const auto& language = LanguageManager::singleton();
    for (const auto& [name, value] : content.items())
        params[name] = value.is_string() ? rt::Json(language.translate(value.get<std::string>())) : value;
}

}  // namespace hovrel::RecordTexts
