#pragma once

#include "runtime/json/json.h"

#include <optional>
#include <string_view>
#include <unordered_map>

namespace hovrel {

// One language table: a flat map from text key to text, with an index so that
// a look-up does not walk the whole map. The index points into the table's own
// texts, so a table is neither copied nor moved.
class LanguageTable {
public:
    // Members of `texts` that are not texts are left out; a `texts` that is no
    // map gives a table without texts.
    explicit LanguageTable(rt::Json texts);
    LanguageTable(const LanguageTable&) = delete;
    LanguageTable& operator=(const LanguageTable&) = delete;

    // The text of `key`; nothing when the table has no text, or an empty one.
    std::optional<std::string_view> text(std::string_view key) const;

    std::size_t size() const { return _index.size(); }

private:
    const rt::Json _texts;
    std::unordered_map<std::string_view, std::string_view> _index;
};

}  // namespace hovrel
