/*
 * Indexes the non-empty texts of a table once, so that a look-up is a hash search.
 */
#include "app/managers/language_table.h"

namespace hovrel {

LanguageTable::LanguageTable(rt::Json texts) : _texts(std::move(texts)) {
    if (!_texts.is_object()) return;
    _index.reserve(_texts.size());
    for (auto member = _texts.begin(); member != _texts.end(); ++member) {
        if (!member->is_string()) continue;
        // Must be a reference to the stored string: a view of a temporary copy would dangle in the
        // index.
        const auto& text = member->get_ref<const std::string&>();
        if (!text.empty()) _index.emplace(member.key(), text);
    }
}

std::optional<std::string_view> LanguageTable::text(std::string_view key) const {
    auto found = _index.find(key);
    if (found == _index.end()) return std::nullopt;
    return found->second;
}

}  // namespace hovrel
