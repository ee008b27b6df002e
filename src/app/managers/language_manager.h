#pragma once

#include "app/managers/language_table.h"

#include "runtime/json/json.h"

#include <optional>
#include <string>
#include <string_view>

namespace hovrel {

// Holds the language table in use and looks texts up in it.
class LanguageManager {
public:
    static LanguageManager& singleton();

    // The table to use: a map from text key to text. The table is kept as
    // given for the life of the process, unaffected by later changes of the
    // document it came from. null leaves no table.
    void setDataProvider(rt::Json table);

    // The text of `languageId` with its "{{name}}" placeholders filled from
    // `params`: a member that is an object with "lang" (and "params") gives
    // the translation of that key, a missing or null member the translation of
    // the name itself, any other value its text. A key without a text gives
    // the key; with no table every key gives "". Never fails.
    std::string translate(std::string_view languageId, const rt::Json& params = nullptr) const;

    // Start-up: takes the table for the device's language code from the
    // configuration's "languages" and returns its code: the code itself when
    // it names a table exactly, else "en". Only that table is read from the
    // configuration (and, when the code names none, the one it names).
    // Without a configured table of that code (or "en") no table is set and an
    // error line is written.
    std::string useDeviceLanguage(std::string_view deviceLanguageCode);

private:
    LanguageManager() = default;

    std::optional<LanguageTable> _table;
};

}  // namespace hovrel
