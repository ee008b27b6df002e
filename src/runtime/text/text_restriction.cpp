/*
 * Parses a pattern once into ordered ranges, each marked allowed or refused, and tests a unit by
 * going through all of them, the last range that contains it deciding. In "A-Z^Q", Q falls in both
 * ranges and the later one refuses it.
 */
#include "runtime/text/text_restriction.h"

namespace rt {

TextRestriction::TextRestriction(std::u16string_view pattern) : _pattern(pattern) {
    if (pattern.empty()) return;
    _startsAllowed = pattern.front() == u'^';
    bool allow = true;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char16_t c = pattern[i];
        if (c == u'^') {
            allow = !allow;
            if (i == 0) allow = false;
            continue;
        }
        if (c == u'\\' && i + 1 < pattern.size()) c = pattern[++i];
        char16_t last = c;
        if (i + 2 < pattern.size() && pattern[i + 1] == u'-') {
            last = pattern[i + 2];
            if (last == u'\\' && i + 3 < pattern.size()) {
                last = pattern[i + 3];
                ++i;
            }
            i += 2;
        }
        // A range written backwards, such as "9-0", is turned round, since allows expects first <=
        // last.
        if (last < c) std::swap(c, last);
        _rules.push_back({c, last, allow});
    }
}

bool TextRestriction::allows(char16_t c) const {
    if (_pattern.empty()) return true;
    bool allowed = _startsAllowed;
    for (const auto& rule : _rules) {
        if (c >= rule.first && c <= rule.last) allowed = rule.allow;
    }
    return allowed;
}

}  // namespace rt
