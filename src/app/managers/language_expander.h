#pragma once

#include "app/managers/language_table.h"

#include "runtime/json/json_fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace hovrel {

// One look-up of a text with its "{{name}}" placeholders filled. Made per call
// of LanguageManager::translate; it tracks the look-ups in progress so that a
// text that names itself, directly or through other texts, or nesting deeper
// than MAX_DEPTH, stops expanding: the placeholder is left as it stands and
// one error line is logged. The work of one call is bounded too, since
// parameters may come from the server: after MAX_STEPS placeholders, or once
// the texts and values it has put out reach MAX_OUTPUT_BYTES, it stops with
// one error line and gives the text made so far (cut at a character).
class LanguageExpander {
public:
    static constexpr int MAX_DEPTH = 8;
    static constexpr int MAX_STEPS = 1000;
    static constexpr std::size_t MAX_OUTPUT_BYTES = 64 * 1024;

    explicit LanguageExpander(const LanguageTable& table) : _table(table) {}

    std::string translate(std::string_view key, const rt::Json& params);

private:
    std::string lookUp(std::string_view key, const rt::Json& params, int depth);
    std::string expand(std::string_view text, const rt::Json& params, int depth);
    void replace(std::string& out, std::string_view name, std::string_view placeholder, const rt::Json& params,
                 int depth);
    bool isExpandingWithoutParams(std::string_view key) const;
    void reportStop(std::string_view placeholder);
    // Appends a piece of text or a value, within the output bound.
    void append(std::string& out, std::string_view piece);
    void stopWorking(const std::string& reason);

    const LanguageTable& _table;
    std::string _rootKey;
    // Keys being expanded without parameters: such a look-up always gives the
    // same text, so meeting one of them again would never end.
    std::vector<std::string> _plainLookUps;
    bool _reported = false;
    int _steps = 0;
    std::size_t _outputBytes = 0;
    bool _stopped = false;
};

}  // namespace hovrel
