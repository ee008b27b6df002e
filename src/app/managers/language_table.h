#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace hovrel {

// One language table: a flat map from text key to text, held where the
// configuration document keeps it (shared, not copied), with an index so that
// a look-up does not walk the whole map.
class LanguageTable {
public:
    // `texts` must be a JSON object; members that are not texts are left out.
    explicit LanguageTable(std::shared_ptr<const nlohmann::ordered_json> texts);

    // The text of `key`; nothing when the table has no text, or an empty one.
    std::optional<std::string_view> text(std::string_view key) const;

    std::size_t size() const { return _index.size(); }

private:
    std::shared_ptr<const nlohmann::ordered_json> _texts;
    std::unordered_map<std::string_view, std::string_view> _index;
};

}  // namespace hovrel
