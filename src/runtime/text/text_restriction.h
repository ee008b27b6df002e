#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

// The characters that a user may type into a field, written as a pattern:
// characters and ranges ("0-9", "A-Za-z") are allowed; a "^" excludes the
// characters after it (a leading "^" starts from everything allowed) and the
// next "^" allows again; "\" takes the next character literally. An empty
// pattern allows everything.
class TextRestriction {
public:
    TextRestriction() = default;
    explicit TextRestriction(std::u16string_view pattern);

    bool allows(char16_t c) const;
    bool restricts() const { return !_rules.empty(); }
    const std::u16string& pattern() const { return _pattern; }

private:
    struct Rule {
        char16_t first;
        char16_t last;
        bool allow;
    };

    std::u16string _pattern;
    bool _startsAllowed = true;
    std::vector<Rule> _rules;
};

}  // namespace rt
