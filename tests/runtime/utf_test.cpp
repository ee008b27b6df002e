#include "runtime/text/utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

TEST(Utf8Test, IllFormedSequencesBecomeOneReplacementCharacterEach) {
    const std::string R = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string wellFormed;
    };
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"客厅 \xF0\x9F\x98\x80 é", "客厅 \xF0\x9F\x98\x80 é"},
        {"a\x80z", "a" + R + "z"},             // a lone continuation byte
        {"a\xFFz", "a" + R + "z"},             // a byte that never occurs
        {"a\xE5\xAEz", "a" + R + "z"},         // a sequence cut short keeps what follows
        {"a\xE5\xAE", "a" + R},                // ... also at the end
        {"\xC0\xAF", R},                       // an overlong form
        {"\xED\xA0\x80", R},                   // a surrogate
        {"\xF4\x90\x80\x80", R},               // beyond U+10FFFF
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"a" + R + "b", "a" + R + "b"},        // the replacement character itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wellFormedUtf8(c.text), c.wellFormed);
        EXPECT_EQ(isWellFormedUtf8(c.text), c.text == c.wellFormed);
        EXPECT_EQ(toUtf16(wellFormedUtf8(c.text)), toUtf16(c.text));
    }
}

// Long ASCII runs are checked a word at a time: a fault or a character at
// any place in or after such a run is still seen.
TEST(Utf8Test, SeesEachSequenceWhereverItStandsInALongAsciiText) {
    const std::string ascii(40, 'a');
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
        SCOPED_TRACE(at);
        const std::string before = ascii.substr(0, at);
        const std::string after = ascii.substr(at);
        EXPECT_FALSE(isWellFormedUtf8(before + "\x80" + after));
        EXPECT_FALSE(isWellFormedUtf8(before + "\xE5\xAE" + after));
        EXPECT_TRUE(isWellFormedUtf8(before + "客" + after));
        EXPECT_TRUE(isWellFormedUtf8(before + after));
    }
}

}  // namespace
}  // namespace rt
