#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
std::u16string toUtf16(std::string_view utf8);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view utf16);
// The text with each ill-formed UTF-8 sequence replaced by U+FFFD, by the
// rules of toUtf16; a well-formed text comes back unchanged.
std::string wellFormedUtf8(std::string_view utf8);
// Whether wellFormedUtf8 would give the text back unchanged.
bool isWellFormedUtf8(std::string_view utf8);
// The length of a UTF-8 text in UTF-16 code units.
std::size_t utf16Length(std::string_view utf8);

bool isHighSurrogate(char16_t c);
bool isLowSurrogate(char16_t c);

}  // namespace rt
